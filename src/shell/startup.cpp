#include "shell/startup.h"

#include "registration/kto_u.h"
#include "results/unit1.h"
#include "screens/screenflow.h"
#include "shell/title_u.h"
#include "shell/titlefirstframe.h"
#include "testscreen/test_u.h"
#include "windowsystem/screenfit.h"

#include "platform/recorddelivery.h"
#include "screens/programwindow.h"
#include "testrun/ports.h"
#include "testrun/testrun.h"

ProgramScreens::ProgramScreens() : ProgramScreens(false) {}

ProgramScreens ProgramScreens::TitleShownFirst() {
    return ProgramScreens(true);
}

ProgramScreens::ProgramScreens(bool showTitleFirst)
    : m_window(std::make_unique<ProgramWindow>()),
      m_title(std::make_unique<TForm0>(m_window.get())) {
    m_window->addScreen(Form0());
    if (showTitleFirst)
        ShowUntilFirstFrame(Form0());
    m_registration = std::make_unique<Tkto>(m_window.get());
    m_test = std::make_unique<TTest>(m_window.get());
    m_results = std::make_unique<TForm1>(m_window.get());
    for (QWidget* screen : {static_cast<QWidget*>(kto()), static_cast<QWidget*>(Test()),
                            static_cast<QWidget*>(Form1())}) {
        screen->hide();
        m_window->addScreen(screen);
    }
    // Coming in front again, the title repaints itself whole with a new
    // colour scheme.
    m_activation.addScreen(Form0(), [this] { Form0()->update(); });
    m_activation.addScreen(kto(), [this] { kto()->FormActivate(); });
    // The test screen's run starts at the hand-over from the registration,
    // once; coming back to the screen later goes on with the same run.
    m_activation.addScreen(Test(), nullptr);
    m_activation.addScreen(Form1(), [this] { Form1()->FormActivate(); });
    m_window->setOnScreenForward([this](QWidget* screen) { m_activation.windowActivated(screen); });
    BindToRun();
    ConnectScreenFlow();
    // Records an earlier run kept on this computer go to their files now.
    DeliverKeptRecords();
}

ProgramScreens::~ProgramScreens() {
    // The other screens go without their close handlers, as at the end of the
    // program, and the run talks to no screen any more.
    m_window->setOnScreenForward([](QWidget*) {});
    Form0()->setFlow({});
    kto()->setFlow({});
    Test()->setFlow({});
    Form1()->setFlow({});
    BindTestScreen(nullptr);
    BindResultsScreen(nullptr);
    m_results.reset();
    m_test.reset();
    m_registration.reset();
}

void ProgramScreens::BindToRun() {
    BindTestScreen(Test());
    BindResultsScreen(Form1());
}

void ProgramScreens::ConnectScreenFlow() {
    ScreenFlowHooks flow;
    flow.backToTitle = [this] { Form0()->ShowTitle(); };
    flow.showRegistration = [this] { BringForward(kto()); };
    flow.startTest = [this](const QString& pupilLine) {
        Test()->setStatusText(pupilLine);
        Test()->setEnabled(true);
        BringForward(Test());
        Test()->FormActivate(); // StartRun, with the pupil line just handed over
    };
    // Closing the results screen closes the test screen of its finished run;
    // a run in progress there is another pupil's and goes on.
    flow.closeTestScreen = [this] {
        if (TestRun.Finished)
            Test()->close();
    };
    flow.hideTestScreen = [this] {
        if (TestRun.Finished)
            Test()->hide();
    };
    flow.programEnds = [this] {
        m_programEnding = true;
        Form1()->WriteProtocolLeftBehind();
    };
    flow.programEnding = [this] { return m_programEnding; };
    flow.screenInFront = [this] { return m_window->screenInFront(); };
    Form0()->setFlow(flow);
    kto()->setFlow(flow);
    Test()->setFlow(flow);
    Form1()->setFlow(flow);
}

void ProgramScreens::ShowFirstScreen() {
    // Full-screen state: a window manager puts the window over its panels
    // instead of fitting it between them.
    m_window->showFullScreen();
    FitWindowToScreen(m_window.get());
    Form0()->ShowTitle();
}
