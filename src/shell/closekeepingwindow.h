#pragma once
// Closing a screen the program itself closes, between pupils.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

// As close(): the screen's close handler runs, and the screen hides if it
// accepts. But the native window stays: Qt destroys the window of a closed
// top-level widget, and the next pupil's showing would then make a new X
// window and a new shared-memory backing store and paint every pixel anew.
// Hidden, the screen keeps both and repaints only what changed meanwhile.
inline bool CloseKeepingWindow(QWidget* screen) {
    QCloseEvent close;
    QCoreApplication::sendEvent(screen, &close);
    if (!close.isAccepted())
        return false;
    screen->hide();
    return true;
}
