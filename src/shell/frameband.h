#pragma once
// Draws the title screen's colour band: ring i (0..51) is the one-pixel outline
// (i, i) - (W - i, i) - (W - i, H - i) - (i, H - i) in ramp colour
// RingRampIndex(i), so each pixel takes the colour of ring min(x, y, W - x, H - y).
#include <QRect>
#include <QSize>

#include "shell/titleanimation.h"

class QPainter;

// Paints the band, skipping the pieces that lie wholly outside `within`
// (the part of the window being repainted; the painter clips the rest).
void PaintFrameBand(QPainter& painter, QSize frameSize, const Rgb& peak, const QRect& within);
