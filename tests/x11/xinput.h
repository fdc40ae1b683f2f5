#pragma once
// Real keyboard and mouse on the X server the test runs on: the events enter
// the server as a device's would, so the window system decides which window
// gets them (the focused one, or the one under the pointer when none is).
// Keys are named as X names them: "Return", "Escape", "Tab", "a", "3".
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

class XInput {
public:
    XInput();
    ~XInput();
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;

    // One key stroke, with an optional modifier ("Alt_L") held down around it.
    void key(const char* name, const char* modifier = nullptr);
    // A key held down or let go, for chords a window manager watches (Alt+Tab).
    void hold(const char* name, bool down);
    // Switches the keyboard to layout `group` of the server's keymap (with
    // "setxkbmap -layout us,by": 0 the Latin one, 1 the Belarusian one), as
    // a desktop's layout switch does.
    void lockLayoutGroup(int group);
    void moveTo(QPoint at);
    void click(QPoint at);
    // The middle of a widget, in screen coordinates.
    static QPoint centreOf(const QWidget* widget) {
        return widget->mapToGlobal(widget->rect().center());
    }

    // What a task bar or pager asks of the window manager when its entry for a
    // window is clicked: that window to the front, with the keyboard. (A
    // widget stands for the window that holds it, as do the calls below.)
    void askToActivate(const QWidget* screen);
    // What a window manager sends on Alt+F4: a close request to the window.
    void requestClose(const QWidget* screen);
    // The atoms of a list property such as _NET_WM_STATE, by name.
    QList<QByteArray> atomList(const QWidget* screen, const char* property);
    // _NET_WM_NAME, as the window manager and the task bar read it.
    QString windowName(const QWidget* screen);
    QList<QByteArray> atomList(unsigned long window, const char* property);
    // The window manager's managed windows, bottom to top, and in any order.
    QList<unsigned long> stacking();
    QList<unsigned long> clients();
    // Makes a window a panel along the bottom edge that keeps `height` pixels
    // for itself, as a desktop's task bar does; call before showing it.
    void makeBottomPanel(QWidget* panel, int height);
    static bool windowManagerRuns() { return qgetenv("VORNALY_TEST_WM") == "openbox"; }
    static unsigned long idOf(const QWidget* screen) { return screen->window()->winId(); }

private:
    struct Connection;
    Connection* m_x;
};
