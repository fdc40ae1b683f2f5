#include "shell/activationtracker.h"

void ActivationTracker::addScreen(QWidget* screen, std::function<void()> onActivate) {
    m_screens.push_back({screen, std::move(onActivate)});
}

void ActivationTracker::windowActivated(QWidget* window) {
    for (const Screen& screen : m_screens) {
        if (screen.widget != window)
            continue;
        if (m_active == window)
            return; // back from a box over the same screen
        m_active = window;
        if (screen.onActivate)
            screen.onActivate();
        return;
    }
    // Not one of the screens (a box): the active screen stays as it was.
}
