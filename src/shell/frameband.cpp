#include "shell/frameband.h"

#include <QImage>
#include <QPainter>
#include <cstring>

#include "shell/titlelayout.h"

namespace {
// Each ring as its outline, ring by ring: right for any size, but the tall
// one-pixel columns are slow to fill.
void PaintRingByRing(QPainter& painter, int W, int H, const std::array<QColor, RampLength>& ramp) {
    for (int i = 0; i < FrameBandRings; ++i) {
        const QColor& colour = ramp[RingRampIndex(i)];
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

// One side of the band: every row carries the same colours, ring x at the
// left and ring W - x at the right. Built row by row and drawn as one image,
// which is far quicker than 52 one-pixel columns or a tiled brush. The image
// is rewritten in place: a tick must not allocate (and fault in) new pages.
void FillSide(QImage& side, const std::array<QColor, RampLength>& ramp, bool leftSide, int height) {
    const int width = leftSide ? FrameBandRings : FrameBandRings - 1;
    if (side.size() != QSize(width, height))
        side = QImage(width, height, QImage::Format_RGB32);
    uchar* bits = side.bits(); // one detach, not one per row
    const qsizetype stride = side.bytesPerLine();
    auto* first = reinterpret_cast<QRgb*>(bits);
    for (int x = 0; x < width; ++x) {
        const int ring = leftSide ? x : FrameBandRings - 1 - x;
        first[x] = ramp[RingRampIndex(ring)].rgb();
    }
    const qsizetype rowBytes = width * qsizetype(sizeof(QRgb));
    for (int y = 1; y < height; ++y)
        std::memcpy(bits + y * stride, first, rowBytes);
}

// The two sides of the band for one colour and height. A tick paints the
// band in four pieces with the same colour, so each side is built once.
struct SideImages {
    Rgb peak{-1, -1, -1};
    int height = -1;
    QImage left, right;
};

const SideImages& SidesFor(const Rgb& peak, int height,
                           const std::array<QColor, RampLength>& ramp) {
    static SideImages sides;
    if (sides.peak != peak || sides.height != height) {
        sides.peak = peak;
        sides.height = height;
        FillSide(sides.left, ramp, true, height);
        FillSide(sides.right, ramp, false, height);
    }
    return sides;
}

// Draws the part of `side` (placed at `place`) that lies within `within`.
void DrawSidePart(QPainter& painter, const QImage& side, const QRect& place, const QRect& within) {
    const QRect part = place & within;
    if (!part.isEmpty())
        painter.drawImage(part.topLeft(), side, part.translated(-place.topLeft()));
}
} // namespace

void PaintFrameBand(QPainter& painter, QSize frameSize, const Rgb& peak, const QRect& within) {
    const int W = frameSize.width();
    const int H = frameSize.height();
    if (W <= 0 || H <= 0)
        return;
    const auto ramp = FrameRamp(peak);
    // Below this the rings of opposite sides meet and overlap.
    if (W <= 2 * FrameBandRings || H <= 2 * FrameBandRings) {
        PaintRingByRing(painter, W, H, ramp);
        return;
    }
    const SideImages& sides = SidesFor(peak, H, ramp);
    DrawSidePart(painter, sides.left, QRect(0, 0, FrameBandRings, H), within);
    DrawSidePart(painter, sides.right, QRect(W - (FrameBandRings - 1), 0, FrameBandRings - 1, H),
                 within);
    // The top and bottom rows of each ring, drawn over the sides from x = i to
    // x = W - i: in the corners the side colours stay where x is the smaller.
    for (int i = 0; i < FrameBandRings; ++i) {
        const QColor& colour = ramp[RingRampIndex(i)];
        const QRect top = QRect(i, i, W - 2 * i + 1, 1) & within;
        const QRect bottom = QRect(i, H - i, W - 2 * i + 1, 1) & within;
        if (!top.isEmpty())
            painter.fillRect(top, colour);
        if (!bottom.isEmpty())
            painter.fillRect(bottom, colour);
    }
}
