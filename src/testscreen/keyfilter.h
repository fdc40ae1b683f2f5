#pragma once
// The decisions of the answer area's two key handlers, apart from the
// widgets: what one typed character does to a number field or to an option.
#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

#include "look/keycharacter.h"
#include "testrun/testrun.h"

enum class InputKeyDecision {
    Accept,          // the field takes the character
    Refuse,          // the character is dropped, the text stays as it was
    FocusInputEdit2, // Enter in the first field of a two-number task
    FocusButton1,    // Enter anywhere else
    AskEarlyFinish,  // Esc
};

// InputKeyPress for the number field holding `text` (the whole text, whatever
// part of it is selected); `firstField` tells InputEdit1 from InputEdit2.
InputKeyDecision DecideInputKey(QChar key, const QString& text, bool firstField, std::uint8_t kind);

struct CheckKeyDecision {
    enum class Action {
        None,
        FocusButton1,   // Enter
        AskEarlyFinish, // Esc
        ToggleCheck,    // akSeveral: OptionCheck[position] toggled, then focused
        TickRadio,      // akOne: OptionRadio[position] ticked (the others unticked), focused
        UntickRadio,    // akOne: OptionRadio[position] unticked, none chosen, focused
    };
    Action action = Action::None;
    int position = 0;
    bool operator==(const CheckKeyDecision&) const = default;
};

// CheckKeyPress: `radioTicked[i]` is whether OptionRadio[i] is ticked now.
CheckKeyDecision DecideCheckKey(QChar key, std::uint8_t kind, int optionCount,
                                const std::array<bool, MaxOptions + 1>& radioTicked);

// The option position an arrow key moves to from `position`, among the
// positions 1..count, going round at both ends.
int ArrowTarget(int position, bool forward, int count);
