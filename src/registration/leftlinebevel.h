#pragma once
// A bevel that shows only a sunken line along its left edge, used as the
// divider between the registration screen's two lists.
#include <QFrame>

class LeftLineBevel : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};
