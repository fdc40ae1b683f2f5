#pragma once
// A bevel: a sunken or raised frame, or a line along one edge of its box,
// drawn in two shades over whatever lies beneath it.
#include <QWidget>

class TitleBevel : public QWidget {
public:
    enum class Shape { Box, LeftLine, TopLine, RightLine, BottomLine };
    enum class Style { Lowered, Raised };

    TitleBevel(Shape shape, Style style, QWidget* parent);

    Shape shape() const { return m_shape; }
    Style style() const { return m_style; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape;
    Style m_style;
};
