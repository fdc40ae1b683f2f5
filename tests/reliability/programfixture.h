#pragma once
// The whole program in a scratch working directory: the four screens built by
// ProgramScreens, the machine pinned (computer name, clock, random seed), every
// modal box answered by a recorder, and both timers stopped so that a test
// drives the clock itself instead of waiting for it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <memory>

#include "cp1251lines.h"
#include "pinnedrun.h"
#include "platform/cp1251.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "standinboxes.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"
#include "widgetbyname.h"

inline const QString HostName = QStringLiteral("klas-7");
inline const QDateTime FixedMoment(QDate(2024, 5, 14), QTime(9, 15, 0));
inline const QString FixedStamp = QStringLiteral("2024-5-14 9:15");

// Lets queued window-system events (activation, focus) arrive; no sleeping.
inline void Settle() {
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
}

// What the recorders saw while the program ran.
struct BoxLog {
    QStringList warnings;   // the results screen's warnings
    QStringList readErrors; // the registration screen's error boxes
    QStringList unexpected; // errors no handler caught
    int quitQuestions = 0;  // Esc on the title screen
    int earlyQuestions = 0; // the early-finish box
};

class ProgramFixture {
    PinnedRun m_run; // first in, last out: the machine stays pinned while the screens live

public:
    // `prepare` fills the working directory before the screens are built
    // (they read the class lists and the background picture from it).
    explicit ProgramFixture(const std::function<void(const QDir&)>& prepare = {},
                            std::uint32_t seed = 1)
        : m_run({.computerName = HostName,
                 .localNow = FixedMoment,
                 .randomSeed = seed,
                 .titleBounds = QRect(0, 0, 800, 600)}) {
        if (prepare)
            prepare(QDir(m_run.workingFolder()));
        boxes.onAsk = [this](const QString& name, const QString& text) {
            if (name == QLatin1String("QuitBox")) {
                ++log.quitQuestions;
                return false; // the program is never quit under test
            }
            ++log.earlyQuestions;
            return earlyFinishAnswer ? earlyFinishAnswer(text) : false;
        };
        boxes.onWarn = [this](QWidget*, const QString&, const QString& text) {
            log.warnings << text;
        };
        boxes.onError = [this](QWidget* parent, const QString&, const QString& text) {
            (parent ? log.readErrors : log.unexpected) << text;
        };

        screens = std::make_unique<ProgramScreens>();
        // The clock is driven by Timer1Timer calls; the title animation by nothing.
        Widget<QTimer>(screens->Form0(), "Timer2")->stop();
        Widget<QTimer>(screens->Test(), "Timer1")->stop();
        screens->ShowFirstScreen();
        Settle();
    }

    ~ProgramFixture() { screens.reset(); }
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    QString path(const QString& name) const { return m_run.path(name); }
    QString dirPath() const { return m_run.workingFolder(); }
    QString spoolPath() const { return m_run.spoolPath(); }
    PinnedMachine& machine() { return m_run.machine(); }

    // The answer of the early-finish box; unset answers No.
    std::function<bool(const QString&)> earlyFinishAnswer;
    BoxLog log;
    // Every box the screens open ends in the log.
    StandInBoxes boxes;
    std::unique_ptr<ProgramScreens> screens;
};

// Two notes that would drown everything else: the offscreen platform cannot
// raise windows and says so on every raise() of a hand-over, and QTest notes
// every key that a handler used up without marking it accepted (Esc and Enter
// in the answer area and on "Далей").
inline void QuietPlatformWarnings() {
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text == QLatin1String("This plugin does not support raise()") ||
                text == QLatin1String("Keyboard event not accepted by receiving widget"))
                return;
            if (next)
                next(type, context, text);
        });
}

// The application object the program itself uses, so that an uncaught error
// ends in the recorder instead of the test runner.
#define RELIABILITY_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        VornalyApplication app(argc, argv);                                                        \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
