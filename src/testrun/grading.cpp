/*
 * Turns a task and the pupil's answer into points and protocol lines, changing neither.
 * EvaluateAnswer picks the evaluator by the task's Kind: picked options add up their own points,
 * while typed numbers are scored by GradeDifference on their distance from the expected value.
 * Text that is no number comes back as NotANumber with zero points and no lines.
 */
#include "testrun/grading.h"

#include "platform/numberconv.h"

#include <algorithm>
#include <cmath>

namespace {
// Partial credit is truncated toward zero, never rounded; the factors are
// taken in extended precision.
int Share(int taskPoints, long double factor) {
    // The cast drops the fraction: 5 points at 0.75 are 3.75 and give 3.
    return static_cast<int>(static_cast<long double>(taskPoints) * factor);
}

AnswerEvaluation EvaluateChoice(const TaskContentRecord& task, const AnswerState& answer) {
    const bool several = task.Kind == akSeveral;
    // The answer arrays end at index MaxOptions, so a larger OptionCount must not drive the loop
    // past them.
    const int count = std::min<int>(task.OptionCount, MaxOptions);
    AnswerEvaluation result;
    for (int position = 1; position <= count; ++position) {
        const bool picked = several ? answer.Checked[position] : answer.Chosen[position];
        if (!picked)
            continue;
        // The pupil picks a place on the screen; DisplayOrder turns it into the option's own
        // number, which indexes the points and texts.
        const int option = task.DisplayOrder[position];
        if (option < 1 || option > MaxOptions)
            continue;
        result.points += task.OptionPoints[option];
        result.answerLines << task.OptionText[option];
    }
    return result;
}

AnswerEvaluation EvaluateNumber(const TaskContentRecord& task, const AnswerState& answer) {
    AnswerEvaluation result;
    // An untouched field is an evaluated answer worth 0 points, not a refused one.
    if (IsBlankAnswerText(answer.Input1))
        return result;
    const std::optional<double> value = TextToNumber(answer.Input1);
    if (!value) {
        result.outcome = AnswerOutcome::NotANumber;
        return result;
    }
    result.answerLines << answer.Input1;
    result.points =
        GradeDifference(std::fabs(*value - task.ExpectedValue), task.TaskPoints, task.Tolerance);
    return result;
}

// A whole part and a part in sixtieths; a negative whole part makes the
// sixtieths count as negative too, whatever their sign.
AnswerEvaluation EvaluateTwoNumbers(const TaskContentRecord& task, const AnswerState& answer) {
    AnswerEvaluation result;
    const bool firstGiven = !IsBlankAnswerText(answer.Input1);
    const bool secondGiven = !IsBlankAnswerText(answer.Input2);
    // A blank field counts as 0.0, so only text that was really typed can lead to NotANumber.
    const std::optional<double> first = firstGiven ? TextToNumber(answer.Input1) : 0.0;
    const std::optional<double> second = secondGiven ? TextToNumber(answer.Input2) : 0.0;
    if (!first || !second) {
        result.outcome = AnswerOutcome::NotANumber;
        return result;
    }
    // Typed -2 and 30 give -2 - 30/60 = -2.5. With the first field blank the value stays 0, so the
    // second number keeps its own sign: -30 gives -0.5.
    double value = 0;
    if (firstGiven) {
        value = *first;
        result.answerLines << answer.Label1Caption + u' ' + answer.Input1;
    }
    if (secondGiven) {
        // Minus zero counts as not negative.
        value = value >= 0 ? value + *second / 60 : value - std::fabs(*second) / 60;
        result.answerLines << answer.Label2Caption + u' ' + answer.Input2;
    }
    result.points =
        GradeDifference(std::fabs(value - task.ExpectedValue), task.TaskPoints, task.Tolerance);
    return result;
}
} // namespace

// The bands are tested from the narrowest out, so the first match is the best share. With
// tolerance 0.2 and 5 points, a difference of 0.25 is within 0.3 and earns 3; beyond 0.6 nothing
// is left.
int GradeDifference(double difference, int taskPoints, double tolerance) {
    if (difference <= tolerance)
        return taskPoints;
    if (difference <= 1.5 * tolerance)
        return Share(taskPoints, 0.75L);
    if (difference <= 2 * tolerance)
        return Share(taskPoints, 0.5L);
    if (difference <= 3 * tolerance)
        return Share(taskPoints, 0.3L);
    return 0;
}

// The match is exact: an empty string is not blank here and goes on to TextToNumber.
bool IsBlankAnswerText(const QString& text) {
    return text == QStringLiteral(" ") || text == QStringLiteral(" -");
}

AnswerEvaluation EvaluateAnswer(const TaskContentRecord& task, const AnswerState& answer) {
    switch (task.Kind) {
    case akSeveral:
    case akOne:
        return EvaluateChoice(task, answer);
    case akNumber:
        return EvaluateNumber(task, answer);
    case akTwoNumbers:
        return EvaluateTwoNumbers(task, answer);
    default:
        return {};
    }
}
