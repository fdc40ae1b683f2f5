// The illustration's clearing and picture placing set pixels directly; on any
// surface size, picture, position and earlier contents they must leave the
// very pixels that the plain QPainter drawing leaves.
#include "tasks/illustration.h"
#include "tasks/pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdlib>

namespace {
// Once the bytes run out, further reads give zero, so an input of any length still yields a full
// set of choices.
struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    // Takes two bytes, low one first, and returns a value from 0 to count - 1; count must be above
    // zero. Bytes 0x2C 0x01 make 300, which stays 300 for a count of 320 but becomes 44 for 256.
    int next(int count) {
        const int byte = at < size ? data[at++] : 0;
        const int high = at < size ? data[at++] : 0;
        return (byte | high << 8) % count;
    }
};

// A one-pixel pen makes drawRect cover one pixel more than the width and height given, hence the -
// 1. At height 100 with 4 rows left, the frame spans rows 0 to 95 and rows 96 to 99 keep their
// earlier contents.
void ReferenceOutlined(QImage& image, int bottomRowsLeft) {
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, image.width() - 1, image.height() - bottomRowsLeft - 1);
}

void ReferencePicture(QImage& image, const QString& name, int x, int y) {
    const QImage picture = TaskPicture(name);
    if (!picture.isNull()) {
        QPainter painter(&image);
        painter.drawImage(x, y, picture);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv); // kept to the end: the pictures are drawn with its fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    SetIllustrationSize(1 + in.next(320), 1 + in.next(320));
    QImage& image = IllustrationImage();
    image.fill(QColor::fromRgb(in.next(256), in.next(256), in.next(256)));
    // A deep copy, so the direct pixel writes under test cannot reach the reference.
    QImage expected = image.copy();
    const QStringList names = TaskPictureNames() << QStringLiteral("none");
    for (int step = 0; step < 4 && in.at < size; ++step) {
        const QString name = names.at(in.next(int(names.size())));
        // Offsets run from -350 to 349 while the surface is at most 320 wide, so pictures also get
        // clipped or miss it entirely.
        const int x = in.next(700) - 350;
        const int y = in.next(700) - 350;
        switch (in.next(3)) {
        case 0:
            ClearIllustration();
            ReferenceOutlined(expected, 4);
            break;
        case 1:
            ShowTaskPicture(name, x, y);
            ReferenceOutlined(expected, 4);
            ReferencePicture(expected, name, x, y);
            break;
        default:
            ShowTaskPictureOnWholeImage(name, x, y);
            ReferenceOutlined(expected, 0);
            ReferencePicture(expected, name, x, y);
            break;
        }
        // Compared after each step, because a later clearing could paint over a difference.
        if (image != expected)
            std::abort();
    }
    return 0;
}
