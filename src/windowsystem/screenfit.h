#pragma once
// At a fractional desktop scale (150 % on a 2560-pixel screen) a window of
// the whole screen's size in the program's pixels comes out one screen
// pixel wider or taller than the screen. This trims a shown window back to
// the screen's own pixels; whole scales and other platforms are left alone.
class QWidget;

void FitWindowToScreen(QWidget* window);
