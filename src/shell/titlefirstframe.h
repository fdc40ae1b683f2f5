#pragma once
// Start-up's first frame: the title screen shown and drawn before anything
// that only the other screens need is built.
class QWidget;

// Shows `title` (the window that holds it, full-screen) and runs the event
// loop, holding back keys and clicks, until its first frame has been painted
// and handed to the window system (or two seconds have passed without one).
void ShowUntilFirstFrame(QWidget* title);
