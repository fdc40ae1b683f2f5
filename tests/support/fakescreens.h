/*
 * Implements both screen ports with plain fields, so a test can steer a run and then look at what
 * reached the screens. Setters keep the last value, notices raise counters, and queries return
 * what the test put into the fields beforehand. BoundFakes registers one of each through the port
 * binders, and the test reads them back through its two members.
 */
#pragma once
// Stand-ins for the test and results screens, so that whole runs can be
// driven without a display. A test sets `answer` before AcceptAnswer().
#include "testrun/ports.h"

#include <QStringList>

struct FakeTestScreen : TestScreenPort {
    AnswerState answerToGive;
    QString status;
    // The -1 holds until the first call, which tells "never reported" from a reported 0.
    int group = -1, score = -1, maxReachable = -1, timeLeft = -1;
    int shownTasks = 0, refusals = 0, illustrationUpdates = 0;
    // An early finish is declined unless the test sets earlyFinishAnswer.
    bool disabled = false, earlyFinishAnswer = false;
    QColor panelColor;

    void showIndicators(int g, int s, int m) override { group = g, score = s, maxReachable = m; }
    void showTimeLeft(int t) override { timeLeft = t; }
    QString statusText() const override { return status; }
    void setStatusText(const QString& text) override { status = text; }
    void clearAnswerWidgets() override {}
    void showTaskWidgets() override { ++shownTasks; }
    AnswerState answer() const override { return answerToGive; }
    void bringToFront() override {}
    void refuseAnswerText() override { ++refusals; }
    void illustrationChanged() override { ++illustrationUpdates; }
    void setIllustrationPanelColor(const QColor& color) override { panelColor = color; }
    void disableForFinishedRun() override { disabled = true; }
    bool confirmEarlyFinish() override { return earlyFinishAnswer; }
};

struct FakeResultsScreen : ResultsPort {
    QString resultText;
    int shown = 0, keptReports = 0, notSavedReports = 0;
    void setResultText(const QString& text) override { resultText = text; }
    void showResults() override { ++shown; }
    void reportResultKept() override { ++keptReports; }
    void reportResultNotSaved() override { ++notSavedReports; }
};

// Binds both fakes for the lifetime of the object.
struct BoundFakes {
    FakeTestScreen screen;
    FakeResultsScreen results;
    BoundFakes() {
        BindTestScreen(&screen);
        BindResultsScreen(&results);
    }
    // Unbinding comes first: members are destroyed after this body, so no bound pointer outlives
    // its fake.
    ~BoundFakes() {
        BindTestScreen(nullptr);
        BindResultsScreen(nullptr);
    }
    // A copy's destructor would unbind the original's fakes.
    BoundFakes(const BoundFakes&) = delete;
    BoundFakes& operator=(const BoundFakes&) = delete;
};
