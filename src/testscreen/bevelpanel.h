#pragma once
// A panel with an optional sunken single border, then a raised outer bevel
// and a lowered inner bevel of given widths, drawn over its background.
#include <QWidget>

struct Bevels {
    bool singleBorder = false;
    int raisedOuter = 0;
    int loweredInner = 0;
};

class BevelPanel : public QWidget {
    Q_OBJECT
public:
    BevelPanel(QWidget* parent, const QString& name, const QColor& colour, Bevels bevels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevels m_bevels;
};
