#pragma once
// Weston's shell puts a full-screen window under its panel as soon as any
// other window has the keyboard, a window of the same program too: its panel
// and launcher then lie over the title's margins while a screen or a box is
// in front. There the program's other windows (the three screens and their
// boxes) live inside the title's window: the compositor sees one window, the
// full-screen title over its panel, with the keyboard all the time, and the
// program moves the keyboard among its own windows. For Qt and the program
// they stay windows of their own, shown, raised, activated and closed as
// everywhere else.
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <functional>

class QWidget;

// Whether the window manager is one that wants the program's windows inside
// the title's (decided once, from its name).
bool WindowsLiveInTitle();

// The title whose window holds the others.
void HoldWindowsInTitle(QWidget* title);

// Where the window manager wants it, makes the window's own window inside the
// title's, before it is first shown. (The window manager takes the keyboard
// back from any window it saw made that it did not give it to.)
void PlaceInTitle(QWidget* window);

bool LivesInTitle(const QWidget* window);

// The parent widget a box over `opener` gets: none where boxes live inside
// the title's (Qt puts a window with a parent widget back on the root).
QWidget* BoxParentFor(QWidget* opener);

// The title comes in front of the window: it leaves the screen while it stays
// open (as a window covered by the full-screen title does elsewhere).
void CoverByTitle(QWidget* window);
bool CoveredByTitle(const QWidget* window);

// The window is on the screen again, over the title's other windows, with the
// keyboard.
void UncoverInTitle(QWidget* window);

// The compositor hands the keyboard to the title whenever it activates it (a
// click anywhere in the program, its window switcher): the keyboard goes
// straight back to the window of the title's that had it, before Qt sees the
// title become active (which would repaint it, run activation handlers and
// take the next key for the title).
class KeepKeyboardInTitle : public QAbstractNativeEventFilter {
public:
    // `wanted`: the program's window that should have the keyboard now.
    KeepKeyboardInTitle(QWidget* title, std::function<QWidget*()> wanted);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> m_title;
    std::function<QWidget*()> m_wanted;
};
