/*
 * Keeps the one image that holds the illustration; callers draw into it by reference, and
 * ClearIllustration also tells the test screen that it changed.
 */
#include "testrun/illustrationsurface.h"

#include "testrun/ports.h"

#include <QPainter>

namespace {
QImage& Surface() {
    // 244 x 282 is Image2 on an 800 x 600 screen; the test screen resizes it.
    static QImage image(244, 282, QImage::Format_RGB32);
    return image;
}
} // namespace

void WhiteOutlineIllustration(int bottomRowsLeft) {
    QImage& image = IllustrationImage();
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The 1-pixel outline reaches one pixel past the given size, hence the -1: with 282 rows and 4
    // left, rows 0 to 277 are covered.
    painter.drawRect(0, 0, image.width() - 1, image.height() - bottomRowsLeft - 1);
}

QImage& IllustrationImage() {
    return Surface();
}

void SetIllustrationSize(int width, int height) {
    // At least 1 x 1, since a null image cannot be painted on.
    Surface() = QImage(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    Surface().fill(Qt::white);
}

void ClearIllustration() {
    WhiteOutlineIllustration(4);
    TestScreenView().illustrationChanged();
}
