#include "registration/leftlinebevel.h"

#include <QPainter>

void LeftLineBevel::paintEvent(QPaintEvent*) {
    // A sunken edge: the shadow line, then the light line beside it.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(1, 0, 1, height() - 1);
}
