#include "testrun/grading.h"
#include "testrun/illustrationsurface.h"
#include "testrun/ports.h"
#include "testrun/runtexts.h"
#include "testrun/testrun.h"

namespace {
void AppendTaskHead() {
    // Only the first group's blocks name the pupil.
    if (TestRun.GroupNumber == 1)
        ProtocolList << TestRun.PupilLine;
    ProtocolList << RunTexts::TaskPrefix() + QString::number(TestRun.GroupNumber);
    ProtocolList << TaskContent.Question;
    ProtocolList << RunTexts::AnswerHeading();
}

// A task that earned nothing ends its group and writes off the points of the
// group's later tasks; MaxReachable loses whatever can no longer be earned.
void BookResult(int savedScore) {
    const int earned = TestRun.Score - savedScore;
    if (earned > 0) {
        TestRun.MaxReachable -= TaskContent.TaskPoints - earned;
        return;
    }
    TestRun.Score = savedScore;
    TestRun.MaxReachable -= TaskContent.TaskPoints;
    if (TestRun.Stage > 0)
        TestRun.MaxReachable -= TaskContent.ForfeitPoints;
    TestRun.Stage = 0;
}
} // namespace

// "Далей" on the test screen.
void AcceptAnswer() {
    // A press that arrives after the run was finished has nothing to answer.
    if (TestRun.Finished)
        return;
    const AnswerState answer = TestScreenView().answer();
    const AnswerEvaluation evaluation = EvaluateAnswer(TaskContent, answer);
    if (evaluation.outcome == AnswerOutcome::NotANumber) {
        // The task stays on screen untouched until the pupil corrects the text.
        TestScreenView().refuseAnswerText();
        return;
    }

    const int savedScore = TestRun.Score;
    AppendTaskHead();
    ProtocolList << evaluation.answerLines;
    TestRun.Score += evaluation.points;
    BookResult(savedScore);
    ProtocolList << RunTexts::PointsPrefix() + QString::number(TestRun.Score - savedScore) +
                        RunTexts::OutOf() + QString::number(TaskContent.TaskPoints);

    if (TestRun.Stage == 0)
        ++TestRun.GroupNumber;
    if (TestRun.GroupNumber > GroupCount) {
        TestRun.GroupNumber = GroupCount;
        FinishRun();
        return;
    }
    // A new group never shows the previous group's picture.
    if (TestRun.Stage == 0)
        ClearIllustration();
    TestScreenView().illustrationChanged();
    NextTask();
}
