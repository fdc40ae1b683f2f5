#pragma once
// What a key pressed on the title screen does.
#include <Qt>

enum class TitleKeyAction {
    AskQuit,          // Esc: ask whether to end the program
    Nothing,          // editing, control, modifier, lock, logo and menu keys
    OpenRegistration, // every other key: space, letters, digits, arrows, F-keys...
};

TitleKeyAction ClassifyTitleKey(Qt::Key key);
