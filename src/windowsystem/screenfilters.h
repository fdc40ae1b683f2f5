#pragma once
// Application-wide filters that stand in for a window manager: without one,
// nobody raises a clicked screen or gives the keyboard back after a box.

#include <QObject>
#include <QWidget>
#include <initializer_list>
#include <vector>

// A click on a screen behind another brings it to the front with the
// keyboard, as a window manager does; without one nobody else would.
class ClickBringsScreenForward : public QObject {
public:
    ClickBringsScreenForward(std::initializer_list<QWidget*> screens, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> m_screens;
};

// When a box closes, the screen that opened it takes the keyboard back.
// Without a window manager nobody else gives it back, and the next key would
// go to whatever window lies under the pointer. A box also gets no task-bar
// entry of its own.
class GiveKeyboardBackAfterBox : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void giveBack(QWidget* opener);
};
