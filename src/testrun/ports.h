#pragma once
// What the run procedures need from the screens. The screens implement these
// interfaces and the program's wiring binds them; every call has a do-nothing
// default, so with nothing bound (tests without a display) the procedures
// still keep the records and the protocol.
#include <QColor>
#include <QString>

#include "testrun/answerstate.h"
#include "testrun/testrun.h"

class TestScreenPort {
public:
    virtual ~TestScreenPort() = default;
    // ProgressBar1, Edit2, TrackBar2, Edit4, Label7.
    virtual void showIndicators(int /*groupNumber*/, int /*score*/, int /*maxReachable*/) {}
    // TrackBar1 at 600 - timeLeft, Edit1 showing timeLeft.
    virtual void showTimeLeft(int /*timeLeft*/) {}
    // The status label Label13. Without a screen the pupil line already in
    // TestRun stands for it.
    virtual QString statusText() const { return TestRun.PupilLine; }
    virtual void setStatusText(const QString& /*text*/) {}
    // The widget side of ClearAnswerArea and ShowTask (TaskContent is final
    // when showTaskWidgets runs: the display order is shuffled, KeepOrder not yet cleared).
    virtual void clearAnswerWidgets() {}
    virtual void showTaskWidgets() {}
    virtual AnswerState answer() const { return {}; }
    virtual void bringToFront() {}
    // A field text that is no number: tell the pupil to correct it.
    virtual void refuseAnswerText() {}
    // The illustration Image2 has been drawn into, or made visible.
    virtual void illustrationChanged() {}
    virtual void setIllustrationPanelColor(const QColor& /*color*/) {}
    // FinishRun: the test screen takes no more input.
    virtual void disableForFinishedRun() {}
    // AskEarlyFinish: the modal Yes/No box; true for Yes. Nobody to ask: No.
    virtual bool confirmEarlyFinish() { return false; }
};

class ResultsPort {
public:
    virtual ~ResultsPort() = default;
    virtual void setResultText(const QString& /*text*/) {} // Label1
    // Shows the results screen; its ListBox1 then shows ProtocolList.
    virtual void showResults() {}
    // What became of the results line of the run the screen shows, told
    // later from the event loop: it waits on this computer to be written
    // later, or it is lost. Told only while the screen shows that run.
    virtual void reportResultKept() {}
    virtual void reportResultNotSaved() {}
    // The block of a finished run whose screen was left behind, written before
    // the next run starts.
    virtual void WriteProtocolLeftBehind() {}
};

// The screens the run talks to: the bound ones, or ports that do nothing.
TestScreenPort& TestScreenView();
ResultsPort& ResultsView();
// Binds a screen to the run; nullptr puts the do-nothing port back.
void BindTestScreen(TestScreenPort* screen);
void BindResultsScreen(ResultsPort* screen);
