// The floor of each screen change with the screens' own widgets: the four
// screens, made by their own classes, as child widgets of a bare
// full-screen window, the title ("Form0") filling it under the others.
// Space shows and raises the next of the other three in a pupil's order with
// the keyboard, Escape hides it again and gives the keyboard back to the
// title; nothing of the program's flow (no activation handlers, no run
// starting or finishing, no caption) runs in between. The test screen shows
// a task (its clock stopped), the results screen the protocol of a run
// answered blank. It answers the latency driver's state line as the
// program's probe does.
//   bench_screen_widgets      (in a folder with bor6.bmp and class lists)
#include "look/fonts.h"
#include "platform/qtstrings_be.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "testrun/ports.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

#include <QKeyEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cstdio>
#include <unistd.h>

namespace {
class BareWindow : public QWidget {
public:
    explicit BareWindow(std::array<QWidget*, 3>& screens) : m_screens(screens) {
        // The keys reach the window whichever widget of a screen has the keyboard.
        qApp->installEventFilter(this);
    }
    QWidget* front() const { return m_front; }
    TForm0* title = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return true;
        if (!m_front && key->key() == Qt::Key_Space) {
            m_front = m_screens[m_next];
            m_next = (m_next + 1) % m_screens.size();
            m_front->show();
            m_front->raise();
            m_front->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (m_front && key->key() == Qt::Key_Escape) {
            m_front->hide();
            m_front = nullptr;
            title->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return m_front == nullptr; // the title takes no other key
    }

private:
    std::array<QWidget*, 3>& m_screens;
    QWidget* m_front = nullptr;
    std::size_t m_next = 0;
};

void ReplyToProbe(const BareWindow& window) {
    char line[64];
    if (read(STDIN_FILENO, line, sizeof line) <= 0) {
        QCoreApplication::quit();
        return;
    }
    const unsigned long long id = window.internalWinId();
    const QWidget* front = window.front();
    // The title's band and ticker draw on its timer (the test's clock stands still).
    QByteArray ticks;
    for (const QRect& r : window.title->TickRegion())
        ticks += QByteArray::number(r.x()) + ',' + QByteArray::number(r.y()) + ',' +
                 QByteArray::number(r.width()) + ',' + QByteArray::number(r.height()) + ';';
    std::printf("active=%s focus=none finished=1 group=0 kind=0 answer= title=%llu window=%llu "
                "clock= tick=%s modal=0\n",
                front ? front->objectName().toLatin1().constData() : "Form0", id, id,
                ticks.constData());
    std::fflush(stdout);
}

// A screen made by its own class, turned into a plain child of the window.
template <typename Screen> Screen* ChildScreen(QWidget* window) {
    auto* screen = new Screen(window);
    screen->setParent(window, Qt::Widget);
    return screen;
}
} // namespace

int main(int argc, char* argv[]) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    VornalyApplication::installTranslator(&strings);
    std::array<QWidget*, 3> screens{};
    BareWindow window(screens);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.title = ChildScreen<TForm0>(&window);
    window.title->setGeometry(window.rect());
    auto* registration = ChildScreen<Tkto>(&window);
    auto* test = ChildScreen<TTest>(&window);
    auto* results = ChildScreen<TForm1>(&window);
    screens = {registration, test, results};
    // A run answered blank fills the results screen's protocol; a second run
    // puts its first task on the test screen.
    BindTestScreen(test);
    BindResultsScreen(results);
    test->setStatusText(QStringLiteral("Алесь Барысевіч (9a)"));
    StartRun();
    while (!TestRun.Finished)
        AcceptAnswer();
    test->setEnabled(true);
    StartRun();
    // A floor draws on no timer: the clock stands still.
    if (auto* clock = test->findChild<QTimer*>(QStringLiteral("Timer1")))
        clock->stop();
    for (QWidget* screen : screens)
        screen->hide();
    window.showFullScreen();
    window.activateWindow();
    window.title->setFocus(Qt::OtherFocusReason);
    QSocketNotifier probe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&probe, &QSocketNotifier::activated, [&window] { ReplyToProbe(window); });
    const int status = VornalyApplication::exec();
    BindTestScreen(nullptr);
    BindResultsScreen(nullptr);
    return status;
}
