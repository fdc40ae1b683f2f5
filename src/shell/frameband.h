#pragma once
// Draws the title screen's colour band: ring i (0..51) is the one-pixel outline
// (i, i) - (W - i, i) - (W - i, H - i) - (i, H - i) in ramp colour
// RingRampIndex(i), so each pixel takes the colour of ring min(x, y, W - x, H - y).
#include <QRect>
#include <QSize>

#include "shell/titleanimation.h"

class QPainter;

// Paints the band's pixels within `within` (window coordinates) and within the
// part of the device being repainted. Into a 32-bit image (a backing store,
// a rendering) the rows are written straight into its pixels, each pixel
// once; other devices get the 52 outlines through the painter.
void PaintFrameBand(QPainter& painter, QSize frameSize, const Rgb& peak, const QRect& within);
