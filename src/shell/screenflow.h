#pragma once
// How one screen hands over to another. Each screen calls these; the start-up
// code connects them to the real windows, and tests may connect them to
// recorders. Unconnected hooks do nothing.
#include <QRect>
#include <QString>
#include <functional>

struct ScreenFlowHooks {
    std::function<void()> showTitle;                         // ShowTitle: title screen in front
    std::function<void()> showRegistration;                  // title key: registration in front
    std::function<void(const QString& pupilLine)> startTest; // Label13, enable and show the test
    std::function<void()> closeTestScreen;                   // results closing: close the test
    std::function<void()> hideTestScreen;                    // results activation
    // The program ends: what a results screen left behind still owes is written.
    std::function<void()> programEnds;
};

// True once the title screen has ended the program: the other screens' close
// handlers then finish and write nothing.
bool& ProgramEnding();

ScreenFlowHooks& ScreenFlow();

// The title screen's bounds, from which the other screens size themselves:
// left 0, top 0 and the whole primary screen unless a test sets it.
QRect TitleBounds();
void SetTitleBounds(const QRect& bounds);
