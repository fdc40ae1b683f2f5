#include "shell/frameband.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

#include "shell/titlelayout.h"

namespace {
using RingColours = std::array<QRgb, FrameBandRings>;

RingColours ColoursOfRings(const std::array<QColor, RampLength>& ramp) {
    RingColours colours{};
    for (int i = 0; i < FrameBandRings; ++i)
        colours[i] = ramp[RingRampIndex(i)].rgba();
    return colours;
}

// Each ring as its outline, ring by ring, through the painter: for devices
// whose pixels cannot be written directly.
void PaintRingByRing(QPainter& painter, int W, int H, const RingColours& colours) {
    for (int i = 0; i < FrameBandRings; ++i) {
        const QColor colour = QColor::fromRgb(colours[i]);
        const int across = W - 2 * i + 1;
        const int down = H - 2 * i + 1;
        if (across <= 0 || down <= 0)
            break;
        painter.fillRect(i, i, across, 1, colour);
        painter.fillRect(i, H - i, across, 1, colour);
        painter.fillRect(i, i, 1, down, colour);
        painter.fillRect(W - i, i, 1, down, colour);
    }
}

// The image the painter writes into, when its pixels can be written directly:
// a 32-bit raster image, drawn on with nothing but a whole-pixel shift.
QImage* DirectTarget(QPainter& painter, QPoint& shift) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.hasClipping())
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != int(transform.dx()) ||
        transform.dy() != int(transform.dy()))
        return nullptr;
    shift = QPoint(int(transform.dx()), int(transform.dy()));
    return image;
}

// The window's row y (0 <= y < H), from x0 to x1, written into `line` (which
// holds window pixel x at line[x]). Pixel x takes ring min(x, y, W - x, H - y);
// pixels of no ring are left alone. A row is at most three runs: the left
// side's colours, one ring's colour across, the right side's colours.
void FillRow(QRgb* line, int y, int x0, int x1, int W, int H, const RingColours& colours) {
    const int rowRing = std::min(y, H - y);
    auto ringAt = [&](int x) { return std::min({x, W - x, rowRing}); };
    if (W <= 2 * FrameBandRings) {
        // A window too narrow for the sides to stay apart.
        for (int x = x0; x <= x1; ++x)
            if (ringAt(x) < FrameBandRings)
                line[x] = colours[ringAt(x)];
        return;
    }
    if (rowRing >= FrameBandRings) {
        // A row through the sides: ring x at the left, ring W - x at the right.
        for (int x = x0; x <= std::min(x1, FrameBandRings - 1); ++x)
            line[x] = colours[x];
        for (int x = std::max(x0, W - (FrameBandRings - 1)); x <= x1; ++x)
            line[x] = colours[W - x];
        return;
    }
    // A row of the top or bottom strip: ring x left of x = rowRing, ring
    // rowRing across, ring W - x right of x = W - rowRing.
    const int acrossStart = std::max(x0, rowRing);
    const int acrossEnd = std::min(x1, W - rowRing);
    for (int x = x0; x < std::min(acrossStart, x1 + 1); ++x)
        line[x] = colours[x];
    if (acrossStart <= acrossEnd)
        std::fill(line + acrossStart, line + acrossEnd + 1, colours[rowRing]);
    for (int x = std::max(x0, acrossEnd + 1); x <= x1; ++x)
        line[x] = colours[W - x];
}

// Writes the band's pixels of `part` (window coordinates, within the window)
// into the image, whose pixel (x, y) + shift is window pixel (x, y).
void FillBand(QImage& image, QPoint shift, const QRect& part, int W, int H,
              const RingColours& colours) {
    uchar* bits = image.bits(); // one detach check, not one per row
    const qsizetype stride = image.bytesPerLine();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + (y + shift.y()) * stride) + shift.x();
        FillRow(line, y, part.left(), part.right(), W, H, colours);
    }
}
} // namespace

void PaintFrameBand(QPainter& painter, QSize frameSize, const Rgb& peak, const QRect& within) {
    const int W = frameSize.width();
    const int H = frameSize.height();
    if (W <= 0 || H <= 0)
        return;
    const RingColours colours = ColoursOfRings(FrameRamp(peak));
    QPoint shift;
    QImage* image = DirectTarget(painter, shift);
    if (!image) {
        PaintRingByRing(painter, W, H, colours);
        return;
    }
    // Only the pixels the painter may touch: the window, the image and the
    // part of the device being repainted (the system clip, in device pixels).
    const QRect window = QRect(0, 0, W, H) & within & image->rect().translated(-shift);
    const QRegion systemClip = painter.paintEngine()->systemClip();
    if (systemClip.isEmpty()) {
        FillBand(*image, shift, window, W, H, colours);
        return;
    }
    for (const QRect& allowed : systemClip) {
        const QRect part = window & allowed.translated(-shift);
        if (!part.isEmpty())
            FillBand(*image, shift, part, W, H, colours);
    }
}
