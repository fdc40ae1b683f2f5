#pragma once
// The task bank's pictures, drawn onto the illustration Image2.
#include <QString>

#include "testrun/illustrationsurface.h"

// ClearIllustration, Panel3 lime, then the named picture unscaled at (x, y).
void ShowTaskPicture(const QString& name, int x, int y);
// As ShowTaskPicture, but the white outlined rectangle covers the whole image.
void ShowTaskPictureOnWholeImage(const QString& name, int x, int y);
