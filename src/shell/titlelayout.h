#pragma once
// Where everything on the title screen goes, from the window's width and
// height and the sizes of the labels that fit their texts. All divisions are
// integer divisions. A QRect here is (left, top, width, height); the right and
// bottom edges in the layout's own sense are left + width and top + height.
#include <QRect>
#include <QRegion>
#include <QSize>
#include <array>

// Sizes measured by the screen (QFontMetrics) for the labels sized to their texts.
struct TitleLabelSizes {
    QSize label2; // "Фізіка"
    QSize label3; // "9 клас"
    QSize label5; // the school
    QSize label6; // the author
    QSize label7; // the year
};

inline constexpr QSize Label1FixedSize{537, 49};
inline constexpr QSize Label4FixedSize{673, 217};
// Each character of the ticker takes up to 13 pixels of Bevel1's width.
inline constexpr int TickerCellWidth = 13;
// Extra height of the ticker band over the font's character height.
inline constexpr int TickerPadding = 5;
// The animated band along the window's edges: rings 0..51.
inline constexpr int FrameBandRings = 52;

struct TitleLayout {
    QRect bevel1, bevel2, bevel3, bevel4, bevel5;
    QRect label1, label2, label3, label4, label5, label6, label7;
    QRect tickerRect;
    int tickerCount = 0;
};

TitleLayout ComputeTitleLayout(int width, int height, const TitleLabelSizes& labels,
                               int tickerCharHeight);

// The pixels that the frame band covers in a window of the given client size:
// four strips along the edges. Ring i runs along x = i and x = W - i, so the
// left and top strips are 52 pixels wide, the right and bottom ones 51 (the
// outermost right and bottom lines fall just outside the window).
QRegion FrameBandRegion(QSize frameSize);
// The same pixels as four rectangles that do not overlap: top, bottom, left, right.
std::array<QRect, 4> FrameBandParts(QSize frameSize);
