#pragma once
// What the run procedures need from the screens. The screens implement these
// interfaces and bind themselves at construction; with nothing bound (tests
// without a display) the procedures still keep the records and the protocol.
#include <QColor>
#include <QImage>
#include <QString>
#include <array>

#include "testrun/testrun.h"

// The pupil's answer as the answer area holds it when "Далей" is pressed.
struct AnswerState {
    std::array<bool, MaxOptions + 1> Checked{}; // OptionCheck[i] ticked
    std::array<bool, MaxOptions + 1> Chosen{};  // OptionRadio[i] chosen
    QString Input1 = " ";                       // InputEdit1
    QString Input2 = " ";                       // InputEdit2
    QString Label1Caption;                      // InputLabel1
    QString Label2Caption;                      // InputLabel2
};

class TestScreenPort {
public:
    virtual ~TestScreenPort() = default;
    // ProgressBar1, Edit2, TrackBar2, Edit4, Label7.
    virtual void showIndicators(int groupNumber, int score, int maxReachable) = 0;
    // TrackBar1 at 600 - timeLeft, Edit1 showing timeLeft.
    virtual void showTimeLeft(int timeLeft) = 0;
    // The status label Label13.
    virtual QString statusText() const = 0;
    virtual void setStatusText(const QString& text) = 0;
    // The widget side of ClearAnswerArea and ShowTask (TaskContent is final
    // when showTask runs: the display order is shuffled, KeepOrder not yet cleared).
    virtual void clearAnswerArea() = 0;
    virtual void showTask() = 0;
    virtual AnswerState answer() const = 0;
    virtual void bringToFront() = 0;
    // A field text that is no number: tell the pupil to correct it.
    virtual void refuseAnswerText() = 0;
    // The illustration Image2 has been drawn into, or made visible.
    virtual void illustrationChanged() = 0;
    virtual void setIllustrationPanelColor(const QColor& color) = 0;
    // FinishRun: the test screen takes no more input.
    virtual void disableForFinishedRun() = 0;
    // AskEarlyFinish: the modal Yes/No box; true for Yes.
    virtual bool confirmEarlyFinish() = 0;
};

class ResultsPort {
public:
    virtual ~ResultsPort() = default;
    virtual void setResultText(const QString& text) = 0; // Label1
    // Shows the results screen; its ListBox1 then shows ProtocolList.
    virtual void showResults() = 0;
    // The results line could not be written although the file was opened.
    virtual void reportResultNotSaved() = 0;
    // The block of a finished run whose screen was left behind, written before
    // the next run starts.
    virtual void WriteProtocolLeftBehind() {}
};

// Bound by the screens; nullptr when no screen exists.
extern TestScreenPort* TestScreenView;
extern ResultsPort* ResultsView;
