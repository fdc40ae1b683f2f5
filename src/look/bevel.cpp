/*
 * Paints a widget's bevel from the Light and Dark shades of its palette and tells screen readers
 * what the widget is. The shape fixed at construction picks the route in paintEvent: frames and
 * edge lines are filled as one-pixel strips, panels as nested shaded rings. A panel's colour is
 * not painted here but comes from the automatic background fill set up in its constructor. Both
 * constructors make sure the accessibility factory is installed.
 */
#include "look/bevel.h"

#include "look/widgetlook.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int SingleBorderWidth = 2;

class BevelAccessible : public QAccessibleWidget {
public:
    explicit BevelAccessible(Bevel* bevel) : QAccessibleWidget(bevel) {}
    QAccessible::Role role() const override {
        // Read at each query, so setReadAsBorder also works after this interface has been made.
        return static_cast<const Bevel*>(widget())->readsAsBorder() ? QAccessible::Border
                                                                    : QAccessible::Client;
    }
};

// Qt asks with the object's class name, then with those of its base classes; null passes the
// question on to other factories.
QAccessibleInterface* MakeBevelAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(Bevel::staticMetaObject.className()))
        return nullptr;
    return new BevelAccessible(static_cast<Bevel*>(object));
}

void ReadBevelsByTheirRole() {
    // The static's initialiser runs once, however many bevels are made; the comma gives the void
    // call a value to store.
    static const bool installed = (QAccessible::installFactory(MakeBevelAccessible), true);
    Q_UNUSED(installed);
}
} // namespace

Bevel::Bevel(Shape shape, Style style, QWidget* parent)
    : QWidget(parent), m_shape(shape), m_style(style) {
    ReadBevelsByTheirRole();
}

Bevel::Bevel(QWidget* parent, const QString& name, const QColor& colour, PanelBevels bevels)
    : QWidget(parent), m_shape(Shape::Panel), m_panel(bevels) {
    ReadBevelsByTheirRole();
    setObjectName(name);
    look::SetWindowBackground(this, colour);
}

void Bevel::setShades(const QColor& light, const QColor& dark) {
    QPalette shades = palette();
    shades.setColor(QPalette::Light, light);
    shades.setColor(QPalette::Dark, dark);
    setPalette(shades);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_shape == Shape::Panel)
        paintPanel(painter);
    else
        paintLines(painter);
}

void Bevel::paintLines(QPainter& painter) {
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    // Raised: light line first (outer), dark second; lowered the other way round.
    const QColor first = m_style == Style::Raised ? light : dark;
    const QColor second = m_style == Style::Raised ? dark : light;
    const int w = width();
    const int h = height();
    switch (m_shape) {
    case Shape::Box:
        painter.fillRect(0, 0, w, 1, first);
        painter.fillRect(0, 0, 1, h, first);
        // These two strips come last and so own the shared corners: in a raised 10 by 6 box,
        // pixels (9, 0) and (0, 5) are dark.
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
    // The pair keeps its left-to-right order, so at width 10 the first shade is in column 8 and
    // the second in column 9.
    case Shape::RightLine:
        painter.fillRect(w - 2, 0, 1, h, first);
        painter.fillRect(w - 1, 0, 1, h, second);
        break;
    case Shape::BottomLine:
        painter.fillRect(0, h - 2, w, 1, first);
        painter.fillRect(0, h - 1, w, 1, second);
        break;
    case Shape::Panel:
        break;
    }
}

// Each ring shrinks the rectangle for the next. With the single border, raisedOuter 1 and
// loweredInner 2, a 100 by 50 panel keeps 90 by 40 inside. No fill brush is passed, so the
// background stays visible there.
void Bevel::paintPanel(QPainter& painter) {
    QRect edge = rect();
    const QPalette& pal = palette();
    if (m_panel.singleBorder) {
        qDrawShadePanel(&painter, edge, pal, true, SingleBorderWidth);
        edge.adjust(SingleBorderWidth, SingleBorderWidth, -SingleBorderWidth, -SingleBorderWidth);
    }
    if (m_panel.raisedOuter > 0) {
        qDrawShadePanel(&painter, edge, pal, false, m_panel.raisedOuter);
        const int w = m_panel.raisedOuter;
        edge.adjust(w, w, -w, -w);
    }
    if (m_panel.loweredInner > 0)
        qDrawShadePanel(&painter, edge, pal, true, m_panel.loweredInner);
}
