#pragma once
// One task-bar entry for the whole program: the screens other than the title
// ask the window manager to leave them out of task bars and pagers, so that
// a pupil sees the program once, under its title screen.
class QWidget;

void KeepOutOfTaskBar(QWidget* screen);
// The same for a window being shown now (a box), once.
void SkipTaskBarNow(QWidget* window);
