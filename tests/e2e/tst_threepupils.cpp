// Three pupils in turn at one classroom computer, from one program instance,
// each driven by keys alone from the title screen through registration, a
// whole test and the results screen back to the title. At the end the
// results file and "Protokol" must hold exactly what the three runs deserve.
#include "../support/cp1251lines.h"
#include "pupilkeys.h"
#include "widgetbyname.h"

#include "look/fonts.h"
#include "pinnedrun.h"
#include "platform/cp1251.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "taskchain.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
const QStringList Pupils = {QStringLiteral("Алесь Барысевіч"), QStringLiteral("Ганна Вайцэховіч"),
                            QStringLiteral("Зміцер Галубовіч")};
constexpr int TicksPerTask = 7; // seconds the pupils take over each task

enum class Pupil { AnswersEverythingRight, AnswersEverythingWrong, FinishesEarly };

} // namespace

class ThreePupilsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Each pupil's turn leaves the program on its title screen, ready for the next.
    void threePupilsInTurnAreRecordedByteForByte();

private:
    void registerEntry(int entry);
    void answerOneTask(Pupil pupil, QStringList& expected, int& score);
    void leaveResults();

    std::unique_ptr<PinnedRun> m_run;
    std::unique_ptr<ProgramScreens> m_screens;
};

void ThreePupilsTest::initTestCase() {
    m_run = std::make_unique<PinnedRun>(
        MachinePin{.computerName = QStringLiteral("klas-3"),
                   .localNow = QDateTime(QDate(2026, 3, 5), QTime(9, 5, 41)),
                   .randomSeed = 20261222});
    QFile list("9a.kl");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(Cp1251Lines(Pupils));
    list.close();
    m_screens = std::make_unique<ProgramScreens>();
    // The clock of the run is driven by the test, so that the seconds used are known.
    Widget<QTimer>(m_screens->Test(), "Timer1")->stop();
    m_screens->ShowFirstScreen();
}

void ThreePupilsTest::cleanupTestCase() {
    m_screens.reset();
    m_run.reset();
}

void ThreePupilsTest::registerEntry(int entry) {
    WaitUntilActive(m_screens->Form0());
    Press(Qt::Key_Space); // any ordinary key opens the registration
    WaitUntilActive(m_screens->kto());
    Press(Qt::Key_Down);   // reads the first (only) class list
    Press(Qt::Key_Return); // to the names list, first entry highlighted
    for (int step = 0; step < entry; ++step)
        Press(Qt::Key_Down);
    Press(Qt::Key_Return); // the choice is made, "Далей" has the keyboard
    QCOMPARE(KeyboardTarget()->objectName(), QStringLiteral("BitBtn2"));
    Press(Qt::Key_Return);
    WaitUntilActive(m_screens->Test());
    QTRY_VERIFY(!TestRun.Finished);
}

// Answers the task on screen and adds the protocol lines it deserves.
void ThreePupilsTest::answerOneTask(Pupil pupil, QStringList& expected, int& score) {
    const bool right = pupil == Pupil::AnswersEverythingRight;
    if (TestRun.GroupNumber == 1)
        expected << TestRun.PupilLine;
    expected << QStringLiteral("Заданне %1").arg(TestRun.GroupNumber) << TaskContent.Question
             << QStringLiteral("Адказ");
    int earned = 0;
    if (TaskContent.Kind == akOne || TaskContent.Kind == akSeveral) {
        QString digits;
        for (int position = 1; position <= TaskContent.OptionCount; ++position) {
            const int option = TaskContent.DisplayOrder[position];
            const int points = TaskContent.OptionPoints[option];
            const bool pick = right ? points > 0 : points <= 0 && digits.isEmpty();
            if (pick) {
                digits += QChar(u'0' + position);
                expected << TaskContent.OptionText[option];
                earned += points;
            }
        }
        Type(digits);
        earned = qMax(earned, 0);
    } else {
        const QString typed = right ? QString::number(TaskContent.ExpectedValue, 'f', 1)
                                    : QString::number(TaskContent.ExpectedValue + 50);
        Type(typed);
        expected << typed;
        earned = right ? TaskContent.TaskPoints : 0;
    }
    expected << QStringLiteral("Бал: %1 з %2").arg(earned).arg(TaskContent.TaskPoints);
    score += earned;
    for (int tick = 0; tick < TicksPerTask; ++tick)
        Timer1Timer();
    Press(Qt::Key_Return); // to "Далей"
    QCOMPARE(KeyboardTarget()->objectName(), QStringLiteral("Button1"));
    Press(Qt::Key_Return); // accepted
}

void ThreePupilsTest::leaveResults() {
    WaitUntilActive(m_screens->Form1());
    QVERIFY(!m_screens->Test()->isVisible());
    Press(Qt::Key_A); // keys do nothing until "Далей" has the keyboard
    QVERIFY(m_screens->Form1()->isVisible());
    Widget<QPushButton>(m_screens->Form1(), "Button1")->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_A); // any character closes the results screen
    QVERIFY(!m_screens->Form1()->isVisible());
}

void ThreePupilsTest::threePupilsInTurnAreRecordedByteForByte() {
    const QString stamp = QStringLiteral("2026-3-5 9:5");
    QStringList results, protocol;
    const Pupil pupils[] = {Pupil::AnswersEverythingRight, Pupil::AnswersEverythingWrong,
                            Pupil::FinishesEarly};
    for (int turn = 0; turn < 3; ++turn) {
        registerEntry(turn);
        const QString pupilLine = Pupils[turn] + QStringLiteral(" (9a)");
        QCOMPARE(TestRun.PupilLine, pupilLine);
        QStringList block;
        int score = 0, tasks = 0;
        if (pupils[turn] == Pupil::FinishesEarly) {
            for (int tick = 0; tick < 3; ++tick)
                Timer1Timer();
            QTimer::singleShot(0, [] {
                auto* box = OpenBox();
                if (box)
                    QTest::keyClick(box->button(QMessageBox::Yes), Qt::Key_Space);
            });
            Press(Qt::Key_Escape); // in the answer area: finish early?
            block << QStringLiteral("Тэст перарваны па запатрабаванню...");
        } else {
            while (!TestRun.Finished && tasks < TaskRows) {
                answerOneTask(pupils[turn], block, score);
                ++tasks;
            }
            QCOMPARE(tasks, pupils[turn] == Pupil::AnswersEverythingRight ? TaskRows : GroupCount);
        }
        QVERIFY(TestRun.Finished);
        QCOMPARE(TestRun.Score, score);
        const int seconds = pupils[turn] == Pupil::FinishesEarly ? 3 : tasks * TicksPerTask;
        const int mark = score == 20 ? 10 : 0;
        QCOMPARE(TestRun.Mark, mark);
        results << QStringLiteral("%1 %2; бал:%3 з 20; час:%4 з 600; адзнака:%5")
                       .arg(pupilLine, stamp)
                       .arg(score)
                       .arg(seconds)
                       .arg(mark);
        block << QStringLiteral("%1 %2 klas-3. Адзнака %3. Балы %4. Час %5 секунд.")
                     .arg(pupilLine, stamp)
                     .arg(mark)
                     .arg(score)
                     .arg(seconds);
        protocol << QString(42, u'-') << block << QStringLiteral(" ");
        leaveResults();
        WaitUntilActive(m_screens->Form0());
    }
    QCOMPARE(ReadFileBytes("klas-3"), Cp1251Lines(results));
    QCOMPARE(ReadFileBytes("Protokol"), Cp1251Lines(protocol));
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    ThreePupilsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_threepupils.moc"
