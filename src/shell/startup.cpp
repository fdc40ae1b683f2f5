#include "shell/startup.h"

#include "registration/kto_u.h"
#include "results/unit1.h"
#include "shell/screenflow.h"
#include "shell/title_u.h"
#include "shell/titlefirstframe.h"
#include "testscreen/test_u.h"

#include <QEvent>

namespace {
void BringForward(QWidget* screen) {
    screen->show();
    screen->raise();
    screen->activateWindow();
}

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

ProgramScreens::ProgramScreens(TitleFirst) : ProgramScreens(true) {}

ProgramScreens::ProgramScreens(bool showTitleFirst) : m_title(std::make_unique<TForm0>()) {
    if (showTitleFirst)
        ShowUntilFirstFrame(m_title.get());
    m_registration = std::make_unique<Tkto>();
    m_test = std::make_unique<TTest>();
    m_results = std::make_unique<TForm1>();
    Form0 = m_title.get();
    kto = m_registration.get();
    Test = m_test.get();
    Form1 = m_results.get();
    m_activation.addScreen(Form0, nullptr);
    m_activation.addScreen(kto, [this] { kto->FormActivate(); });
    m_activation.addScreen(Test, [this] { Test->FormActivate(); });
    m_activation.addScreen(Form1, [this] { Form1->FormActivate(); });
    kto->installEventFilter(new GiveKeyboardBackOnHide(Form0, &m_activation));
    ConnectScreenFlow();
}

ProgramScreens::~ProgramScreens() {
    // The other screens go without their close handlers, as at the end of the program.
    ScreenFlow() = {};
    m_results.reset();
    m_test.reset();
    m_registration.reset();
}

void ProgramScreens::ConnectScreenFlow() {
    ScreenFlowHooks& flow = ScreenFlow();
    flow.showTitle = [this] { Form0->ShowTitle(); };
    flow.showRegistration = [this] { BringForward(kto); };
    flow.startTest = [this](const QString& pupilLine) {
        Test->setStatusText(pupilLine);
        Test->setEnabled(true);
        BringForward(Test);
    };
    flow.closeTestScreen = [this] { Test->close(); };
    flow.hideTestScreen = [this] { Test->hide(); };
}

void ProgramScreens::ShowFirstScreen() {
    Form0->show();
    Form0->ShowTitle();
}
