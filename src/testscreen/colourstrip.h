#pragma once
// The mark scale under Label5: eleven outlined coloured blocks, one under
// each mark 0..10, on a transparent 233 x 15 picture.
#include <QImage>

QImage DrawColourStrip();
