#pragma once
// The pupil's answer as the answer area holds it when "Далей" is pressed.
#include <QString>
#include <array>

#include "testrun/testrun.h"

struct AnswerState {
    std::array<bool, MaxOptions + 1> Checked{}; // OptionCheck[i] ticked
    std::array<bool, MaxOptions + 1> Chosen{};  // OptionRadio[i] chosen
    QString Input1 = " ";                       // InputEdit1
    QString Input2 = " ";                       // InputEdit2
    QString Label1Caption;                      // InputLabel1
    QString Label2Caption;                      // InputLabel2
};
