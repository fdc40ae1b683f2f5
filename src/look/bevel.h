#pragma once
// A bevel, in the two shades of its palette (Light and Dark): a sunken or
// raised frame or a line along one edge of its box, drawn over whatever lies
// beneath it; or a panel filled with its colour inside bevels of given widths.
#include <QWidget>

struct PanelBevels {
    bool singleBorder = false; // sunken, two pixels wide, outermost
    int raisedOuter = 0;
    int loweredInner = 0;
};

class Bevel : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Box, LeftLine, TopLine, RightLine, BottomLine, Panel };
    enum class Style { Lowered, Raised };

    // A frame or an edge line (any shape but Panel).
    Bevel(Shape shape, Style style, QWidget* parent);
    // A panel named `name`, filled with `colour`, its bevels drawn from the
    // edge inwards: the single border, the raised outer, the lowered inner.
    Bevel(QWidget* parent, const QString& name, const QColor& colour, PanelBevels bevels);

    Shape bevelShape() const { return m_shape; }
    Style bevelStyle() const { return m_style; }

    // Draws in `light` and `dark` in place of the palette's shades.
    void setShades(const QColor& light, const QColor& dark);

    // A screen reader meets the bevel as a border (as it meets a frame), not
    // as a plain widget: the registration's divider between its two lists.
    void setReadAsBorder(bool border) { m_readAsBorder = border; }
    bool readsAsBorder() const { return m_readAsBorder; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLines(QPainter& painter);
    void paintPanel(QPainter& painter);

    Shape m_shape;
    Style m_style = Style::Raised;
    PanelBevels m_panel;
    bool m_readAsBorder = false;
};
