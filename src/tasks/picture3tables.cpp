#include "tasks/picture3tables.h"

namespace {
struct GridVector {
    char letter;
    QRgb colour;
    int tailI, tailJ; // grid line indices
    int tipI, tipJ;
    QPoint label;
};

// a: 4 cells right, 2 up; b = 2a, c = -2a, d = -a/2, e = a/2.
constexpr GridVector Vectors[] = {
    {'a', PaletteRed, 1, 3, 5, 1, {31, 22}},        {'b', PaletteBlue, 2, 7, 10, 3, {87, 63}},
    {'c', PaletteGreen, 12, 7, 4, 11, {124, 125}},  {'d', PaletteMaroon, 11, 15, 9, 16, {170, 232}},
    {'e', PaletteFuchsia, 2, 16, 4, 15, {43, 234}},
};
} // namespace

PictureScene Picture3Scene() {
    PictureScene scene;
    scene.size = Picture3Size;
    scene.grid = true;
    for (const GridVector& v : Vectors)
        scene.vectors.push_back({QChar(v.letter), GridCrossing(v.tailI, v.tailJ),
                                 GridCrossing(v.tipI, v.tipJ), v.colour, v.label});
    return scene;
}
