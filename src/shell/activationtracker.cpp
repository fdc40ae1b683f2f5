#include "shell/activationtracker.h"

#include <QEvent>

ActivationTracker::ActivationTracker(QObject* parent) : QObject(parent) {}

void ActivationTracker::addScreen(QWidget* screen, std::function<void()> onActivate) {
    m_screens.push_back({screen, std::move(onActivate)});
    screen->installEventFilter(this);
}

void ActivationTracker::windowActivated(QWidget* window) {
    for (const Screen& screen : m_screens) {
        if (screen.widget != window)
            continue;
        if (m_active == window)
            return; // back from a modal box over the same screen
        m_active = window;
        if (screen.onActivate)
            screen.onActivate();
        return;
    }
    // Not one of the screens (a message box): the active screen stays as it was.
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType())
        windowActivated(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}
