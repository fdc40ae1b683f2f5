#pragma once
// Answers to the task now in TaskContent, worked out as a pupil who knows
// (or guesses) would give them, in terms of the positions on screen.
#include "testrun/answerstate.h"
#include "testrun/testrun.h"

#include <QString>
#include <random>

inline QString TypedNumber(double value, bool comma = true) {
    QString text = QString::number(value, 'g', 15);
    if (comma)
        text.replace(u'.', u',');
    return text;
}

// Full points: the options that earn something, or the expected number.
inline AnswerState RightAnswer() {
    AnswerState answer;
    const int count = TaskContent.OptionCount;
    for (int position = 1; position <= count; ++position) {
        const int points = TaskContent.OptionPoints[TaskContent.DisplayOrder[position]];
        if (TaskContent.Kind == akOne && points == TaskContent.TaskPoints)
            answer.Chosen[position] = true;
        if (TaskContent.Kind == akSeveral && points > 0)
            answer.Checked[position] = true;
    }
    answer.Input1 = TypedNumber(TaskContent.ExpectedValue);
    return answer;
}

// Nothing earned: an option worth nothing, no ticks, a number far off.
inline AnswerState WrongAnswer() {
    AnswerState answer;
    for (int position = 1; position <= TaskContent.OptionCount; ++position) {
        if (TaskContent.OptionPoints[TaskContent.DisplayOrder[position]] <= 0) {
            answer.Chosen[position] = true;
            break;
        }
    }
    answer.Input1 = TypedNumber(TaskContent.ExpectedValue + 100);
    return answer;
}

// Any answer at all, including partly right numbers and untouched fields.
inline AnswerState RandomAnswer(std::mt19937& random) {
    AnswerState answer;
    auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const int count = TaskContent.OptionCount;
    if (count > 0 && chance(85))
        answer.Chosen[std::uniform_int_distribution<int>(1, count)(random)] = true;
    for (int position = 1; position <= count; ++position)
        answer.Checked[position] = chance(35);
    const double tolerance = TaskContent.Tolerance;
    const double offsets[] = {
        0, 0.5 * tolerance, 1.2 * tolerance, 1.8 * tolerance, 2.5 * tolerance, -2.5 * tolerance, 1,
        7};
    const int pick = std::uniform_int_distribution<int>(0, 9)(random);
    if (pick == 8)
        answer.Input1 = QStringLiteral(" ");
    else if (pick == 9)
        answer.Input1 = QStringLiteral(" -");
    else
        answer.Input1 = TypedNumber(TaskContent.ExpectedValue + offsets[pick], chance(50));
    return answer;
}
