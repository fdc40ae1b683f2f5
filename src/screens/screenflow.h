#pragma once
// How one screen hands over to another. The program's wiring (ProgramScreens)
// gives each screen its hooks; a screen nobody wired, as in a test of that
// screen alone, has hooks that do nothing.
#include <QString>
#include <functional>

class QWidget;

struct ScreenFlowHooks {
    std::function<void()> backToTitle = [] {};      // title screen in front
    std::function<void()> showRegistration = [] {}; // title key: registration
    std::function<void(const QString& pupilLine)> startTest = [](const QString&) {};
    std::function<void()> closeTestScreen = [] {}; // results closing
    std::function<void()> hideTestScreen = [] {};  // results activation
    // The program ends: what a results screen left behind still owes is written.
    std::function<void()> programEnds = [] {};
    // True once the title screen has ended the program: the other screens'
    // close handlers then finish and write nothing.
    std::function<bool()> programEnding = [] { return false; };
};
