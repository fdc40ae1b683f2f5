#pragma once
// How each of the four screens asks for its place.
#include <QWidget>

// A screen is a child widget of the program's window (screens/programwindow.h),
// marked as a sub-window so that Tab and its buttons' access keys stay within
// it, as they would in a window of its own. A screen made without that window
// (a test of one screen) is a borderless window itself.
inline Qt::WindowFlags ScreenFlags(const QWidget* parent) {
    return parent ? Qt::WindowFlags(Qt::SubWindow) : Qt::Window | Qt::FramelessWindowHint;
}
