/*
 * Paints the illustration image from the widget's top left corner; later drawing into it shows at
 * the next repaint.
 */
#include "testscreen/illustrationview.h"

#include "testrun/illustrationsurface.h"

#include <QPainter>

IllustrationView::IllustrationView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image2"));
}

void IllustrationView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, IllustrationImage());
}
