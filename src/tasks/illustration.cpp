/*
 * Resets the illustration with a white outline, draws the named picture over it and notifies the
 * test screen.
 */
#include "tasks/illustration.h"

#include "look/palette.h"
#include "tasks/pictures.h"
#include "testrun/illustrationsurface.h"
#include "testrun/ports.h"

#include <QPainter>

namespace {

void DrawPicture(const QString& name, int x, int y) {
    TestScreenView().setIllustrationPanelColor(look::Lime);
    const QImage picture = TaskPicture(name);
    if (!picture.isNull()) {
        // The painter must end with this block, before the view is told of the change.
        QPainter painter(&IllustrationImage());
        painter.drawImage(x, y, picture);
    }
    // Sent even without a picture, since the outline was redrawn anyway.
    TestScreenView().illustrationChanged();
}
} // namespace

void ShowTaskPicture(const QString& name, int x, int y) {
    WhiteOutlineIllustration(4);
    DrawPicture(name, x, y);
}

void ShowTaskPictureOnWholeImage(const QString& name, int x, int y) {
    WhiteOutlineIllustration(0);
    DrawPicture(name, x, y);
}
