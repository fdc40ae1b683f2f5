#pragma once
// One piece of the title screen that its timer redraws on its own: a strip of
// the colour band or the ticker band. Being opaque children, the pieces are
// repainted each with its own plain rectangle, and a tick leaves the rest of
// the screen (background, bevels, labels) untouched.
#include <QWidget>
#include <functional>

class TitleBandPart : public QWidget {
public:
    // Paints the piece; the painter works in the screen's coordinates and is
    // clipped to `part`, the piece's rectangle on the screen.
    using Painter = std::function<void(QPainter& painter, const QRect& part)>;

    TitleBandPart(const QString& name, Painter paint, QWidget* screen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Painter m_paint;
};
