#include "tasks/illustration.h"

#include "tasks/pictures.h"
#include "testrun/ports.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {
constexpr QColor Lime(0, 255, 0);
constexpr QRgb Black = 0xff000000;
constexpr QRgb White = 0xffffffff;

QImage& Surface() {
    // 244 x 282 is Image2 on an 800 x 600 screen; the test screen resizes it.
    static QImage image(244, 282, QImage::Format_RGB32);
    return image;
}

void PaintWhiteOutlined(QImage& image, int right, int bottom) {
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, right, bottom);
}

// A white rectangle with a black 1-pixel outline over columns 0..right and
// rows 0..bottom. Every run draws it several times, so the pixels are set
// directly; a rectangle too small to have a proper outline, or an image in
// another format, goes through QPainter, whose result there is the reference.
void WhiteOutlined(int bottomRowsLeft) {
    QImage& image = IllustrationImage();
    const int right = image.width() - 1;
    const int bottom = image.height() - bottomRowsLeft - 1;
    if (image.format() != QImage::Format_RGB32 || bottom < 0 || (right == 0 && bottom == 0)) {
        PaintWhiteOutlined(image, right, bottom);
        return;
    }
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = 0; y <= bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        if (y == 0 || y == bottom) {
            std::fill_n(line, right + 1, Black);
        } else {
            line[0] = Black;
            std::fill_n(line + 1, std::max(0, right - 1), White);
            line[right] = Black;
        }
    }
}

// The picture unscaled with its top-left corner at (x, y), clipped to the
// image. Opaque pixels over opaque pixels: row copies are what QPainter does.
void PlacePicture(QImage& image, const QImage& picture, int x, int y) {
    if (image.format() != QImage::Format_RGB32 || picture.format() != QImage::Format_RGB32) {
        QPainter painter(&image);
        painter.drawImage(x, y, picture);
        return;
    }
    const QRect target = QRect(x, y, picture.width(), picture.height()) & image.rect();
    if (target.isEmpty())
        return;
    uchar* const bits = image.bits();
    for (int row = target.top(); row <= target.bottom(); ++row) {
        const uchar* from = picture.constScanLine(row - y) + (target.left() - x) * sizeof(QRgb);
        std::memcpy(bits + row * image.bytesPerLine() + target.left() * sizeof(QRgb), from,
                    target.width() * sizeof(QRgb));
    }
}

void DrawPicture(const QString& name, int x, int y) {
    if (TestScreenView)
        TestScreenView->setIllustrationPanelColor(Lime);
    const QImage picture = TaskPicture(name);
    if (!picture.isNull())
        PlacePicture(IllustrationImage(), picture, x, y);
    if (TestScreenView)
        TestScreenView->illustrationChanged();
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
    if (TestScreenView)
        TestScreenView->illustrationChanged();
}

void ShowTaskPicture(const QString& name, int x, int y) {
    WhiteOutlined(4);
    DrawPicture(name, x, y);
}

void ShowTaskPictureOnWholeImage(const QString& name, int x, int y) {
    WhiteOutlined(0);
    DrawPicture(name, x, y);
}
