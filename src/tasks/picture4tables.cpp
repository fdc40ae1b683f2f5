/*
 * Builds the scene from the vector table, adding the axes and their three marks.
 */
#include "tasks/picture4tables.h"

namespace {
constexpr int YAxisTipY = 19;
constexpr int XAxisTipX = 216;
const QPoint YLetter(8, 10);
const QPoint XLetter(215, 299);
const QPoint ZeroMark(12, 299);
} // namespace

PictureScene Picture4Scene() {
    PictureScene scene;
    scene.size = Picture4Size;
    scene.grid = true;
    scene.axes = PictureAxes{Picture4Origin, YAxisTipY, XAxisTipX};
    // Tails and tips go from axis units to pixels, labels are pixels already: vector a, 5 right
    // and 3 up, spans 85 by 48 pixels.
    for (const Picture4Vector& v : Picture4Vectors)
        scene.vectors.push_back({QChar(v.letter), Picture4Pixel(v.tailX, v.tailY),
                                 Picture4Pixel(v.tipX, v.tipY), v.colour, v.label});
    scene.texts = {{QStringLiteral("Y"), YLetter},
                   {QStringLiteral("X"), XLetter},
                   {QStringLiteral("0"), ZeroMark}};
    return scene;
}
