#pragma once
// The drawing surface of the test screen's illustration Image2. The task
// bank draws into it; the test screen sizes it once and shows it.
#include <QImage>
#include <QString>

QImage& IllustrationImage();
void SetIllustrationSize(int width, int height);

// Whitens the image and outlines it in black, leaving the bottom 4 rows alone.
void ClearIllustration();
// ClearIllustration, Panel3 lime, then the named picture unscaled at (x, y).
void ShowTaskPicture(const QString& name, int x, int y);
// As ShowTaskPicture, but the white outlined rectangle covers the whole image.
void ShowTaskPictureOnWholeImage(const QString& name, int x, int y);
