#include "shell/startup.h"

#include "registration/kto_u.h"
#include "results/unit1.h"
#include "screens/screenflow.h"
#include "shell/title_u.h"
#include "shell/titlefirstframe.h"
#include "testscreen/test_u.h"
#include "windowsystem/closedfocuswindow.h"
#include "windowsystem/screenfilters.h"
#include "windowsystem/screenfit.h"
#include "windowsystem/screeninfront.h"
#include "windowsystem/taskbarentry.h"

#include "platform/recorddelivery.h"
#include "testrun/ports.h"
#include "testrun/testrun.h"

#include <QApplication>
#include <QEvent>

namespace {
// When the registration screen is closed, the keyboard goes back to the
// title screen it uncovers (without a window manager nobody else gives it).
class GiveKeyboardBackOnHide : public QObject {
public:
    GiveKeyboardBackOnHide(TForm0* title, QObject* parent) : QObject(parent), m_title(title) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            m_title->ShowTitle();
        return QObject::eventFilter(watched, event);
    }

private:
    TForm0* m_title;
};
} // namespace

ProgramScreens::ProgramScreens() : ProgramScreens(false) {}

ProgramScreens ProgramScreens::TitleShownFirst() {
    return ProgramScreens(true);
}

ProgramScreens::ProgramScreens(bool showTitleFirst) : m_title(std::make_unique<TForm0>()) {
    if (showTitleFirst)
        ShowUntilFirstFrame(m_title.get());
    m_registration = std::make_unique<Tkto>();
    m_test = std::make_unique<TTest>();
    m_results = std::make_unique<TForm1>();
    m_activation.addScreen(Form0(), nullptr);
    m_activation.addScreen(kto(), [this] { kto()->FormActivate(); });
    // The test screen's run starts at the hand-over from the registration,
    // once; coming back to the screen later (Alt+Tab, a click, a box closing)
    // goes on with the same run. The results screen hides the test screen
    // itself when it becomes active.
    m_activation.addScreen(Test(), nullptr);
    m_activation.addScreen(Form1(), nullptr);
    kto()->installEventFilter(new GiveKeyboardBackOnHide(Form0(), &m_activation));
    qApp->installEventFilter(new GiveKeyboardBackAfterBox(&m_activation));
    qApp->installEventFilter(new ClickBringsScreenForward({kto(), Test(), Form1()}, &m_activation));
    qApp->installEventFilter(new ForgetClosedFocusWindow(&m_activation));
    for (QWidget* screen : {static_cast<QWidget*>(kto()), static_cast<QWidget*>(Test()),
                            static_cast<QWidget*>(Form1())}) {
        KeepOutOfTaskBar(screen);
        // A fixed size: a window manager neither maximises nor resizes a screen.
        screen->setFixedSize(screen->size());
    }
    m_front = new KeepScreenInFront(Form0(), {kto(), Test(), Form1()}, &m_activation);
    QObject::connect(Form0(), &TForm0::titleShown, m_front, &KeepScreenInFront::titleWanted);
    BindToRun();
    ConnectScreenFlow();
    // Records an earlier run kept on this computer go to their files now.
    DeliverKeptRecords();
}

ProgramScreens::~ProgramScreens() {
    // The other screens go without their close handlers, as at the end of the
    // program, and the run talks to no screen any more.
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
    Form0()->setFlow(flow);
    kto()->setFlow(flow);
    Test()->setFlow(flow);
    Form1()->setFlow(flow);
}

void ProgramScreens::ShowFirstScreen() {
    // Full-screen state: a window manager puts the title over its panels
    // instead of fitting it between them.
    Form0()->showFullScreen();
    FitWindowToScreen(Form0());
    Form0()->ShowTitle();
}
