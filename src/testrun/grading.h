#pragma once
// Evaluation of an answer: pure functions of the task and of what the answer
// area holds, so that the rules can be checked without a screen.
#include <QString>
#include <QStringList>

#include "testrun/answerstate.h"
#include "testrun/testrun.h"

// Points for a typed number that lies `difference` away from the expected
// value: full points within the tolerance, then three bands of partial credit.
int GradeDifference(double difference, int taskPoints, double tolerance);

enum class AnswerOutcome {
    Evaluated,  // points and answer lines are final
    NotANumber, // a field holds text that is no number: nothing may be booked
};

struct AnswerEvaluation {
    AnswerOutcome outcome = AnswerOutcome::Evaluated;
    int points = 0;          // added to the score; a sum of ticked options may be negative
    QStringList answerLines; // the protocol lines that record the answer
};

// A field holding " " or " -" is an untouched field: no answer.
bool IsBlankAnswerText(const QString& text);

AnswerEvaluation EvaluateAnswer(const TaskContentRecord& task, const AnswerState& answer);
