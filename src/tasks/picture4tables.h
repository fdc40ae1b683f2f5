#pragma once
// The picture "4_1": five vectors a..e on a grid with coordinate axes, one
// grid cell being one unit on both axes.
#include "tasks/picturescene.h"

inline constexpr QSize Picture4Size(230, 320);
// The origin lies on the crossing of vertical grid line 1 and horizontal line 18.
inline constexpr QPoint Picture4Origin = GridCrossing(1, 18);

// The pixel of the point (x, y) in axis units.
inline constexpr QPoint Picture4Pixel(int x, int y) {
    return {Picture4Origin.x() + 17 * x, Picture4Origin.y() - 16 * y};
}

struct Picture4Vector {
    char letter;
    QRgb colour;
    int tailX, tailY; // axis units
    int tipX, tipY;
    QPoint label;
};

inline constexpr std::array<Picture4Vector, 5> Picture4Vectors{{
    {'a', PaletteRed, 2, 3, 7, 6, {75, 200}},
    {'b', PaletteBlue, 3, 13, 5, 8, {92, 110}},
    {'c', PaletteGreen, 6, 14, 2, 15, {83, 39}},
    {'d', PaletteMaroon, 9, 10, 9, 4, {180, 160}},
    {'e', PaletteFuchsia, 7, 2, 4, 2, {118, 240}},
}};

PictureScene Picture4Scene();
