#include "tasks/illustration.h"

#include "tasks/pictures.h"
#include "testrun/ports.h"

#include <QPainter>

namespace {
constexpr QColor Lime(0, 255, 0);

QImage& Surface() {
    // 244 x 282 is Image2 on an 800 x 600 screen; the test screen resizes it.
    static QImage image(244, 282, QImage::Format_RGB32);
    return image;
}

// A white rectangle outlined by the black 1-pixel pen, leaving the bottom
// `bottomRowsLeft` rows of the image untouched.
void WhiteOutlined(int bottomRowsLeft) {
    QImage& image = IllustrationImage();
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, image.width() - 1, image.height() - bottomRowsLeft - 1);
}

void DrawPicture(const QString& name, int x, int y) {
    TestScreenView().setIllustrationPanelColor(Lime);
    const QImage picture = TaskPicture(name);
    if (!picture.isNull()) {
        QPainter painter(&IllustrationImage());
        painter.drawImage(x, y, picture);
    }
    TestScreenView().illustrationChanged();
}
} // namespace

QImage& IllustrationImage() {
    return Surface();
}

void SetIllustrationSize(int width, int height) {
    Surface() = QImage(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    Surface().fill(Qt::white);
}

void ClearIllustration() {
    WhiteOutlined(4);
    TestScreenView().illustrationChanged();
}

void ShowTaskPicture(const QString& name, int x, int y) {
    WhiteOutlined(4);
    DrawPicture(name, x, y);
}

void ShowTaskPictureOnWholeImage(const QString& name, int x, int y) {
    WhiteOutlined(0);
    DrawPicture(name, x, y);
}
