#pragma once
// The drawing surface of the test screen's illustration Image2. The task
// bank draws into it; the test screen sizes it once and shows it.
#include <QImage>

QImage& IllustrationImage();
void SetIllustrationSize(int width, int height);

// A white rectangle outlined by the black 1-pixel pen, leaving the bottom
// `bottomRowsLeft` rows of the image untouched.
void WhiteOutlineIllustration(int bottomRowsLeft);
// Whitens the image and outlines it in black, leaving the bottom 4 rows alone.
void ClearIllustration();
