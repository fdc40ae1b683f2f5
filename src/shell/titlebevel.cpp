/*
 * Paints a two-tone edge on a child widget: the style decides which of two fixed shades comes
 * first, and the shape decides where the one-pixel strips go. Nothing but those strips is filled,
 * so what lies beneath shows through the rest.
 */
#include "shell/titlebevel.h"

#include <QPainter>

namespace {
const QColor Highlight(255, 255, 255);
const QColor Shadow(128, 128, 128);
} // namespace

TitleBevel::TitleBevel(Shape shape, Style style, QWidget* parent)
    : QWidget(parent), m_shape(shape), m_style(style) {
    // Clicks go to the screen below, as they do on the bare background.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TitleBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Raised: light line first (outer), dark second; lowered the other way round.
    const QColor first = m_style == Style::Raised ? Highlight : Shadow;
    const QColor second = m_style == Style::Raised ? Shadow : Highlight;
    const int w = width();
    const int h = height();
    switch (m_shape) {
    // The fills overlap at the corners and the later one wins, so the top-right and bottom-left
    // pixels end up in the second shade.
    case Shape::Box:
        painter.fillRect(0, 0, w, 1, first);
        painter.fillRect(0, 0, 1, h, first);
        painter.fillRect(0, h - 1, w, 1, second);
        painter.fillRect(w - 1, 0, 1, h, second);
        break;
    case Shape::LeftLine:
        painter.fillRect(0, 0, 1, h, first);
        painter.fillRect(1, 0, 1, h, second);
        break;
    case Shape::TopLine:
        painter.fillRect(0, 0, w, 1, first);
        painter.fillRect(0, 1, w, 1, second);
        break;
    // Measured from the far edge: in a widget 18 pixels wide the lines take columns 16 and 17.
    case Shape::RightLine:
        painter.fillRect(w - 2, 0, 1, h, first);
        painter.fillRect(w - 1, 0, 1, h, second);
        break;
    case Shape::BottomLine:
        painter.fillRect(0, h - 2, w, 1, first);
        painter.fillRect(0, h - 1, w, 1, second);
        break;
    }
}
