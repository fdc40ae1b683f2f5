#pragma once
// What a task picture holds, as plain data: the drawing module turns a scene
// into pixels, and the picture tables describe each picture as a scene.
// Coordinates are pixels, x to the right and y downward from the top-left.
#include <QChar>
#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The pictures use these colours of the standard 16-colour palette and no other.
inline constexpr QRgb PaletteWhite = qRgb(255, 255, 255);
inline constexpr QRgb PaletteBlack = qRgb(0, 0, 0);
inline constexpr QRgb PaletteGray = qRgb(128, 128, 128);
inline constexpr QRgb PaletteBlue = qRgb(0, 0, 255);
inline constexpr QRgb PaletteGreen = qRgb(0, 128, 0);
inline constexpr QRgb PaletteRed = qRgb(255, 0, 0);
inline constexpr QRgb PaletteMaroon = qRgb(128, 0, 0);
inline constexpr QRgb PaletteFuchsia = qRgb(255, 0, 255);
inline constexpr std::array<QRgb, 8> PictureColours{PaletteWhite,  PaletteBlack,  PaletteGray,
                                                    PaletteBlue,   PaletteGreen,  PaletteRed,
                                                    PaletteMaroon, PaletteFuchsia};

// The grid of "3_1" and "4_1": a cell is 17 pixels wide and 16 high.
inline constexpr int GridColumnX(int i) {
    return 6 + 17 * i;
}
inline constexpr int GridRowY(int j) {
    return 7 + 16 * j;
}
inline constexpr QPoint GridCrossing(int i, int j) {
    return {GridColumnX(i), GridRowY(j)};
}

// A 2-pixel stroke with an open arrowhead at the tip, and the vector's
// letter with a small arrow over it, the label's top-left corner given.
struct PictureVector {
    QChar letter;
    QPoint tail;
    QPoint tip;
    QRgb colour = PaletteBlack;
    QPoint labelTopLeft;
    int figure = 0; // which numbered figure it belongs to; 0 when there is one
};

// A 1-pixel auxiliary line, such as a side of a parallelogram.
struct PictureSide {
    QPoint from;
    QPoint to;
    QRgb colour = PaletteBlack;
};

// Black text: a caption, an axis name or the origin's 0; the top-left corner
// of the text's ink is given.
struct PictureText {
    QString text;
    QPoint topLeft;
};

// Coordinate axes, black and 2 pixels wide, both starting at the origin.
struct PictureAxes {
    QPoint origin;
    int yAxisTipY = 0;
    int xAxisTipX = 0;
};

struct PictureScene {
    QSize size;
    bool grid = false;
    std::optional<PictureAxes> axes;
    std::vector<PictureSide> sides;
    std::vector<PictureVector> vectors;
    std::vector<PictureText> texts;
};
