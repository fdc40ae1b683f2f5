/*
 * Draws a fixed row of coloured blocks with black outlines into a new image, returned by value.
 */
#include "testscreen/colourstrip.h"

#include "look/palette.h"

#include <QPainter>
#include <array>

namespace {
struct Block {
    int left, right; // right edge exclusive
    QColor fill;
};

using look::Aqua, look::Blue, look::Grey, look::Lime, look::Red, look::Yellow;

// Each right edge equals the next left edge, so the blocks fill columns 1 to 232 without gap or
// overlap; column 0 stays transparent.
constexpr std::array<Block, 11> Blocks{{{1, 11, Grey},
                                        {11, 23, Blue},
                                        {23, 46, Blue},
                                        {46, 69, Aqua},
                                        {69, 93, Aqua},
                                        {93, 116, Lime},
                                        {116, 139, Lime},
                                        {139, 163, Yellow},
                                        {163, 186, Yellow},
                                        {186, 209, Red},
                                        {209, 233, Red}}};
constexpr int BlockTop = 1, BlockBottom = 13; // rows 1..12
} // namespace

QImage DrawColourStrip() {
    QImage strip(233, 15, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setPen(QPen(Qt::black, 1));
    for (const Block& block : Blocks) {
        // The first block, 1 to 11, is 10 wide and 12 high: the fill covers columns 1 to 10, and
        // the outline, drawn afterwards so that it stays on top, runs along columns 1 and 10.
        const int width = block.right - block.left;
        const int height = BlockBottom - BlockTop;
        painter.fillRect(QRect(block.left, BlockTop, width, height), block.fill);
        // A 1-pixel pen outlines w - 1 by h - 1 from the corner: the block's last column and row.
        painter.drawRect(block.left, BlockTop, width - 1, height - 1);
    }
    return strip;
}
