/*
 * Paints up to three nested frames from the outside in, skipping those not asked for. The border
 * and the raised bevel each shrink `edge` by their width, so the next frame fits inside: with the
 * border and bevels of 2 and 2, they start 0, 2 and 4 pixels in.
 */
#include "testscreen/bevelpanel.h"

#include "look/widgetlook.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int SingleBorderWidth = 2;
}

BevelPanel::BevelPanel(QWidget* parent, const QString& name, const QColor& colour, Bevels bevels)
    : QWidget(parent), m_bevels(bevels) {
    setObjectName(name);
    look::SetWindowBackground(this, colour);
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect edge = rect();
    const QPalette& pal = palette();
    if (m_bevels.singleBorder) {
        qDrawShadePanel(&painter, edge, pal, true, SingleBorderWidth);
        edge.adjust(SingleBorderWidth, SingleBorderWidth, -SingleBorderWidth, -SingleBorderWidth);
    }
    if (m_bevels.raisedOuter > 0) {
        qDrawShadePanel(&painter, edge, pal, false, m_bevels.raisedOuter);
        const int w = m_bevels.raisedOuter;
        edge.adjust(w, w, -w, -w);
    }
    if (m_bevels.loweredInner > 0)
        qDrawShadePanel(&painter, edge, pal, true, m_bevels.loweredInner);
}
