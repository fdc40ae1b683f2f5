#include "shell/titlebandpart.h"

#include <QPainter>

TitleBandPart::TitleBandPart(const QString& name, Painter paint, QWidget* screen)
    : QWidget(screen), m_paint(std::move(paint)) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Clicks go to the screen, as they do on the bare background.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TitleBandPart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(-pos());
    m_paint(painter, geometry());
}
