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
    QSize Label2; // "Фізіка"
    QSize Label3; // "9 клас"
    QSize Label5; // the school
    QSize Label6; // the author
    QSize Label7; // the year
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
    QRect Bevel1, Bevel2, Bevel3, Bevel4, Bevel5;
    QRect Label1, Label2, Label3, Label4, Label5, Label6, Label7;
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
