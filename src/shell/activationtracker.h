#pragma once
// Runs a screen's activation handler when the program's screen in front
// changes from one of its screens to another (the program's window says which
// screen it brought forward). Bringing forward the screen already in front,
// as the way back from a box does, does not run it again (the test screen's
// handler starts a run).
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class ActivationTracker {
public:
    void addScreen(QWidget* screen, std::function<void()> onActivate);
    // `window` came in front.
    void windowActivated(QWidget* window);
    QWidget* activeScreen() const { return m_active; }

private:
    struct Screen {
        QPointer<QWidget> widget;
        std::function<void()> onActivate;
    };
    std::vector<Screen> m_screens;
    QPointer<QWidget> m_active;
};
