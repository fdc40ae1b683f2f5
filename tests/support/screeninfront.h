#pragma once
// What the pupil has in front of him, as the program keeps it: the box open
// now (drawn inside the program's window), and whether a screen is the one in
// front with the keyboard.
#include <QApplication>
#include <QMessageBox>

#include "screens/boxinwindow.h"
#include "screens/programwindow.h"

inline QMessageBox* OpenBox() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            if (QMessageBox* box = OpenBoxIn(window))
                return box;
    return nullptr;
}

// The screen is in front, its window is the active one, no box is open and
// the keyboard is on the screen.
inline bool HasKeyboardInFront(const QWidget* screen) {
    const QWidget* focus = QApplication::focusWidget();
    return IsScreenInFront(screen) && QApplication::activeWindow() == screen->window() &&
           !OpenBox() && focus && (focus == screen || screen->isAncestorOf(focus));
}
