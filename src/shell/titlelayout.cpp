/*
 * Turns the window size and the measured label sizes into rectangles by plain arithmetic, with no
 * state kept between calls. Bevel1 is the anchor: most labels and the ticker are placed from its
 * edges. Separately, the band along the window's edges is cut into strips, which are then joined
 * into one region.
 */
#include "shell/titlelayout.h"

#include <algorithm>

TitleLayout ComputeTitleLayout(int width, int height, const TitleLabelSizes& labels,
                               int tickerCharHeight) {
    const int W = width;
    const int H = height;
    TitleLayout l;
    // Leaves 140 pixels on every side, so 1024 x 768 gives 744 x 488. Nothing is clamped here: a
    // side under 280 gives a negative size.
    l.Bevel1 = QRect(140, 140, W - 280, H - 280);
    l.Bevel2 = QRect(70, 55, 17, H - 210);
    l.Bevel3 = QRect(55, 70, W - 265, 17);
    l.Bevel4 = QRect(W - 90, 150, 18, H - 210);
    l.Bevel5 = QRect(210, H - 90, W - 265, 18);

    const int b1Left = l.Bevel1.x();
    const int b1Top = l.Bevel1.y();
    const int b1Width = l.Bevel1.width();
    const int b1Height = l.Bevel1.height();

    l.Label1 = QRect(QPoint(W / 2 - Label1FixedSize.width() / 2 - 5,
                            (l.Bevel3.y() + b1Top) / 2 - Label1FixedSize.height() / 2 - 4),
                     Label1FixedSize);
    l.Label2 = QRect(QPoint(b1Left + 30, b1Top + 30), labels.Label2);
    l.Label3 =
        QRect(QPoint(b1Left + b1Width - 30 - labels.Label3.width(), b1Top + 30), labels.Label3);
    l.Label4 =
        QRect(QPoint(W / 2 - Label4FixedSize.width() / 2, H / 2 - Label4FixedSize.height() / 2),
              Label4FixedSize);
    // Label5's height alone sets the common top of the bottom row, so Label6 and Label7 line up
    // with it by their tops.
    const int bottomRowTop = b1Top + b1Height - 40 - labels.Label5.height();
    l.Label5 = QRect(QPoint(l.Label2.x(), bottomRowTop), labels.Label5);
    l.Label6 =
        QRect(QPoint(b1Left + b1Width - 30 - labels.Label6.width(), bottomRowTop), labels.Label6);
    l.Label7 = QRect(QPoint(W / 2 - labels.Label7.width() / 2 + 5, bottomRowTop), labels.Label7);

    // Four pixels above the midpoint between Bevel1's bottom and Bevel5's top: for height 768,
    // (628 + 678) / 2 - 4 = 649.
    l.tickerRect = QRect(b1Left, (b1Top + b1Height + l.Bevel5.y()) / 2 - 4, b1Width,
                         TickerPadding + tickerCharHeight);
    // Whole cells only: a width of 744 gives 57.
    l.tickerCount = b1Width / TickerCellWidth;
    return l;
}

std::array<QRect, 4> FrameBandParts(QSize frameSize) {
    const int W = std::max(0, frameSize.width());
    const int H = std::max(0, frameSize.height());
    // The top strip takes its rows first and the bottom one gets what remains, so a low window
    // yields no overlap: height 80 gives 52, 28 and a middle of 0.
    const int outer = std::min(FrameBandRings, H);             // rings 0..51 at y = 0..51
    const int inner = std::min(FrameBandRings - 1, H - outer); // rings 1..51 at y = H-1..H-51
    const int middle = H - outer - inner;
    const int left = std::min(FrameBandRings, W);
    const int right = std::min(FrameBandRings - 1, W - left);
    return {QRect(0, 0, W, outer), QRect(0, H - inner, W, inner), QRect(0, outer, left, middle),
            QRect(W - right, outer, right, middle)};
}

QRegion FrameBandRegion(QSize frameSize) {
    QRegion band;
    for (const QRect& part : FrameBandParts(frameSize))
        band += part;
    return band;
}
