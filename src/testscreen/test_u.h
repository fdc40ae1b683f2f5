#pragma once
// The test screen TTest: the screen on which a pupil works through a run.
// Built once by FormCreate; the run procedures reach it through
// TestScreenPort, which the program's wiring binds.
#include <QWidget>
#include <memory>

#include "screens/screenflow.h"
#include "testrun/ports.h"

class AnswerArea;
class Bevel;
class IllustrationView;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class TestIndicators;

class TTest : public QWidget, public TestScreenPort {
    Q_OBJECT
public:
    explicit TTest(QWidget* parent = nullptr);
    ~TTest() override;

    // The screen has become the active screen for a pupil: StartRun.
    void FormActivate();

    // How this screen hands over to the others; set by the program's wiring.
    void setFlow(ScreenFlowHooks flow) { m_flow = std::move(flow); }

    // TestScreenPort.
    void showIndicators(int groupNumber, int score, int maxReachable) override;
    void showTimeLeft(int timeLeft) override;
    QString statusText() const override { return m_statusText; }
    void setStatusText(const QString& text) override;
    void clearAnswerWidgets() override;
    void showTaskWidgets() override;
    AnswerState answer() const override;
    void bringToFront() override;
    void refuseAnswerText() override;
    void illustrationChanged() override;
    void setIllustrationPanelColor(const QColor& color) override;
    void disableForFinishedRun() override;
    bool confirmEarlyFinish() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override; // FormClose

private:
    void FormCreate();
    void createDesignWidgets();
    void Button1Click();

    std::unique_ptr<TestIndicators> m_indicators; // the widgets belong to the window
    Bevel* Panel2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    Bevel* Panel3 = nullptr;
    QLabel* Label14 = nullptr;
    IllustrationView* Image2 = nullptr;
    Bevel* Panel5 = nullptr;
    QLabel* Label9 = nullptr;
    Bevel* Panel4 = nullptr;
    QLabel* Label11 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label13 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label12 = nullptr;
    QTimer* Timer1 = nullptr;
    AnswerArea* m_answers = nullptr;
    QString m_statusText; // Label13's text with its carriage returns
    ScreenFlowHooks m_flow;
};
