#pragma once
// How each of the four screens asks the window system for its window.
#include <Qt>

// Borderless, and in the layer above ordinary windows and the desktop's
// panels, so that while any screen has the keyboard no panel shows over the
// title's margins; the screens still stack among themselves as they are
// raised, and boxes follow the screen that opened them.
inline constexpr Qt::WindowFlags ScreenWindowFlags =
    Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
