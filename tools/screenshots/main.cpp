// Takes a picture of each of the four screens and of the two Yes/No boxes as
// a pupil sees them, for the README: run by tools/screenshots.sh under Xvfb
// in a copy of demo/.
//   screenshots OUTPUT_FOLDER
#include "look/fonts.h"
#include "platform/machinepin.h"
#include "platform/qtstrings_be.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
QString outputFolder;

// The run's tasks come from this seed, pinned again before each task (the
// title's animation draws from the same source meanwhile), and the results
// name this computer and moment: two runs of the tool show the same screens.
constexpr std::uint32_t PictureSeed = 2011;
const MachinePin ThePictures = {.computerName = QStringLiteral("klas-3"),
                                .localNow = QDateTime(QDate(2026, 3, 5), QTime(9, 5)),
                                .randomSeed = PictureSeed};

// Waits with the event loop running, so painting, timers and focus changes go on meanwhile.
void Settle(int ms = 400) {
    QTest::qWait(ms);
}

void Shoot(const QString& name) {
    Settle();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window 0 stands for the whole screen, so whatever lies over the program's window is in the
    // picture too.
    screen->grabWindow(0).save(QDir(outputFolder).filePath(name + ".png"));
}

void Press(Qt::Key key) {
    // Looked up anew for each key, since the key before may have moved the focus or changed the
    // screen.
    QWidget* target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (target)
        QTest::keyClick(target, key);
    Settle(50);
}

// Ticks the right options (or types the right number) of the task on screen.
void AnswerRightly() {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    if (TaskContent.Kind == akOne || TaskContent.Kind == akSeveral) {
        // Keys name places on screen, points belong to options: if DisplayOrder[2] is 3 and
        // OptionPoints[3] is above 0, "2" is typed. One character per place works up to 9.
        for (int position = 1; position <= TaskContent.OptionCount; ++position)
            if (TaskContent.OptionPoints[TaskContent.DisplayOrder[position]] > 0)
                QTest::keyClick(target, char('0' + position));
    } else {
        // One decimal and always a dot: 2.5 is typed as "2.5", -3 as "-3.0".
        QTest::keyClicks(target, QString::number(TaskContent.ExpectedValue, 'f', 1));
    }
}

// A box that `key` opens waits for its answer in a loop of its own: it is shot
// from inside that loop, then closed with Esc, which changes nothing.
void ShootBox(Qt::Key key, const QString& name) {
    QTimer::singleShot(0, qApp, [name] {
        Shoot(name);
        Press(Qt::Key_Escape);
    });
    Press(key);
}

// "Далей" takes the keyboard, then answers: the next task comes from the seed.
void Accept(PinnedMachine& machine) {
    Press(Qt::Key_Return);
    machine.pin({.randomSeed = PictureSeed});
    Press(Qt::Key_Return);
}
} // namespace

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    VornalyApplication::installTranslator(&strings);
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    PinnedMachine machine(ThePictures);
    ProgramScreens screens;
    screens.ShowFirstScreen();
    Settle(1500);
    Shoot("1-title");
    ShootBox(Qt::Key_Escape, QStringLiteral("6-quit-box"));
    Press(Qt::Key_Space);
    Settle();
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Shoot("2-registration");
    machine.pin({.randomSeed = PictureSeed});
    Press(Qt::Key_Return);
    Settle();
    AnswerRightly();
    Shoot("3-test-choice");
    ShootBox(Qt::Key_Escape, QStringLiteral("7-early-finish-box"));
    bool numberShot = false;
    while (!TestRun.Finished) {
        if (!numberShot && TaskContent.Kind == akNumber) {
            AnswerRightly();
            Shoot("4-test-number");
            numberShot = true;
        } else if (TestRun.GroupNumber > 1 || TestRun.Stage != 3) {
            AnswerRightly();
        }
        Accept(machine);
        Settle(100);
    }
    Shoot("5-results");
    return 0;
}
