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
// which is far quicker than 52 one-pixel columns or a tiled brush.
QImage Side(const std::array<QColor, RampLength>& ramp, bool leftSide, int height) {
    const int width = leftSide ? FrameBandRings : FrameBandRings - 1;
    QImage side(width, height, QImage::Format_RGB32);
    auto* first = reinterpret_cast<QRgb*>(side.scanLine(0));
    for (int x = 0; x < width; ++x) {
        const int ring = leftSide ? x : FrameBandRings - 1 - x;
        first[x] = ramp[RingRampIndex(ring)].rgb();
    }
    const qsizetype rowBytes = width * qsizetype(sizeof(QRgb));
    for (int y = 1; y < height; ++y)
        std::memcpy(side.scanLine(y), first, rowBytes);
    return side;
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
    const QRect leftSide(0, 0, FrameBandRings, H);
    if (within.intersects(leftSide))
        painter.drawImage(leftSide.topLeft(), Side(ramp, true, H));
    const QRect rightSide(W - (FrameBandRings - 1), 0, FrameBandRings - 1, H);
    if (within.intersects(rightSide))
        painter.drawImage(rightSide.topLeft(), Side(ramp, false, H));
    // The top and bottom rows of each ring, drawn over the sides from x = i to
    // x = W - i: in the corners the side colours stay where x is the smaller.
    for (int i = 0; i < FrameBandRings; ++i) {
        const QColor& colour = ramp[RingRampIndex(i)];
        const QRect top(i, i, W - 2 * i + 1, 1);
        const QRect bottom(i, H - i, W - 2 * i + 1, 1);
        if (within.intersects(top))
            painter.fillRect(top, colour);
        if (within.intersects(bottom))
            painter.fillRect(bottom, colour);
    }
}
