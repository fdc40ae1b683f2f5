#include "answers.h"
#include "fakescreens.h"
#include "platform/cp1251.h"
#include "runfixture.h"
#include "taskchain.h"

#include <QTest>
#include <numeric>

namespace {
// The points each row's task is worth, as its generator sets them. Runs
// every generator once: call it before the test sets up its runs.
QList<int> PointsOfEachRow() {
    const RunFixture scratch;
    QList<int> points;
    for (const TaskStep& step : TaskSequence) {
        step.make();
        points << TaskContent.TaskPoints;
    }
    return points;
}

// Points still to come once the task of `row` is on screen, counting that
// task: the rest of its group and all later groups.
int PointsFrom(const QList<int>& points, int row) {
    return std::accumulate(points.begin() + row, points.end(), 0);
}

struct ShownTask {
    int group;
    int stage;
};

// Answers every task with `answerFor` until the run is finished.
template <typename AnswerFor>
QList<ShownTask> AnswerWholeRun(BoundFakes& fakes, AnswerFor answerFor) {
    QList<ShownTask> shown;
    for (int guard = 0; !TestRun.Finished && guard < 20; ++guard) {
        shown.append({TestRun.GroupNumber, StageOnScreen()});
        fakes.screen.answerToGive = answerFor();
        AcceptAnswer();
    }
    return shown;
}
} // namespace

class RunSequenceTest : public QObject {
    Q_OBJECT
private slots:
    // Full points on every task: nine tasks in their fixed chain, 20 points,
    // and the max counter never moves from 20.
    void perfectRunScoresTwentyAndKeepsMaxAtTwenty() {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            RunFixture fixture(seed);
            BoundFakes fakes;
            fakes.screen.status = QStringLiteral("pupil");
            StartRun();
            QList<int> groupsShown;
            for (int guard = 0; !TestRun.Finished && guard < 20; ++guard) {
                groupsShown << fakes.screen.group;
                QCOMPARE(TestRun.MaxReachable, FullScore);
                QCOMPARE(fakes.screen.maxReachable, FullScore);
                fakes.screen.answerToGive = RightAnswer();
                AcceptAnswer();
            }
            QCOMPARE(groupsShown, GroupOfEachRow());
            QCOMPARE(fakes.screen.shownTasks, TaskRows);
            QCOMPARE(TestRun.Score, FullScore);
            QCOMPARE(TestRun.MaxReachable, FullScore);
            QCOMPARE(TestRun.GroupNumber, 3);
        }
    }

    // A task that earns nothing ends its group: only the first task of each
    // group is shown, and nothing is left reachable.
    void wrongRunShowsOnlyTheFirstTaskOfEachGroup() {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            RunFixture fixture(seed);
            BoundFakes fakes;
            StartRun();
            const QList<ShownTask> shown = AnswerWholeRun(fakes, WrongAnswer);
            QCOMPARE(shown.size(), 3);
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(shown[i].group, i + 1);
                QCOMPARE(shown[i].stage, 0);
            }
            QCOMPARE(TestRun.Score, 0);
            QCOMPARE(TestRun.MaxReachable, 0);
            QVERIFY(TestRun.Finished);
        }
    }

    // Whatever is answered, the max counter is the score plus the points of
    // the tasks still to come, and so meets the score at the end.
    void maxReachableIsScorePlusPointsStillToCome() {
        const QList<int> points = PointsOfEachRow();
        std::mt19937 pupil(2024);
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            RunFixture fixture(seed);
            BoundFakes fakes;
            StartRun();
            for (int guard = 0; !TestRun.Finished && guard < 20; ++guard) {
                const int row = RowOnScreen();
                QVERIFY(row >= 0);
                QCOMPARE(TestRun.MaxReachable - TestRun.Score, PointsFrom(points, row));
                fakes.screen.answerToGive = RandomAnswer(pupil);
                AcceptAnswer();
                QVERIFY(TestRun.Score >= 0 && TestRun.Score <= TestRun.MaxReachable);
            }
            QVERIFY(TestRun.Finished);
            QCOMPARE(TestRun.MaxReachable, TestRun.Score);
        }
    }

    // The clock shows 0 at the 600th tick and finishes the run at the 601st;
    // before any run, and after the finish, a tick changes nothing.
    void clockFinishesTheRunOneTickAfterShowingZero() {
        RunFixture fixture;
        BoundFakes fakes;
        Timer1Timer();
        QCOMPARE(TestRun.TimeLeft, 0);
        QVERIFY(TestRun.Finished);
        QCOMPARE(fakes.screen.timeLeft, -1);

        StartRun();
        QCOMPARE(fakes.screen.timeLeft, TimeReserve);
        for (int tick = 1; tick <= 599; ++tick)
            Timer1Timer();
        QCOMPARE(fakes.screen.timeLeft, 1);
        Timer1Timer();
        QCOMPARE(fakes.screen.timeLeft, 0);
        QVERIFY(!TestRun.Finished);
        Timer1Timer();
        QVERIFY(TestRun.Finished);
        QCOMPARE(TimeReserve - TestRun.TimeLeft, 600);
        Timer1Timer();
        QCOMPARE(TestRun.TimeLeft, 0);
        QCOMPARE(fakes.screen.timeLeft, 0);
    }

    // "Далей" after the run was finished books nothing and asks for no task.
    void answerAfterTheFinishIsIgnored() {
        RunFixture fixture;
        BoundFakes fakes;
        StartRun();
        AnswerWholeRun(fakes, WrongAnswer);
        const QStringList protocol = ProtocolList;
        const int shown = fakes.screen.shownTasks;
        fakes.screen.answerToGive = RightAnswer();
        AcceptAnswer();
        QCOMPARE(ProtocolList, protocol);
        QCOMPARE(fakes.screen.shownTasks, shown);
        QCOMPARE(TestRun.GroupNumber, 3);
    }

    // The next pupil's run starts afresh from the status label.
    void runAfterAFinishedOneStartsAfresh() {
        RunFixture fixture;
        BoundFakes fakes;
        fakes.screen.status = QStringLiteral("first");
        StartRun();
        AnswerWholeRun(fakes, RightAnswer);
        for (int tick = 0; tick < 30; ++tick)
            Timer1Timer();

        fakes.screen.status = QStringLiteral("second");
        StartRun();
        QVERIFY(!TestRun.Finished);
        QCOMPARE(TestRun.PupilLine, QStringLiteral("second"));
        QCOMPARE(fakes.screen.status,
                 QStringLiteral("Тэст праходзіць") + u'\r' + QStringLiteral("second"));
        QCOMPARE(ToCp1251(fakes.screen.status).left(16),
                 QByteArray("\xD2\xFD\xF1\xF2 \xEF\xF0\xE0\xF5\xEE\xE4\xE7\xB3\xF6\xFC\r"));
        QCOMPARE(TestRun.TimeLeft, TimeReserve);
        QCOMPARE(fakes.screen.timeLeft, TimeReserve);
        QCOMPARE(TestRun.GroupPlan, (std::array<std::uint8_t, 4>{0, 1, 2, 3}));
        QCOMPARE(StageOnScreen(), 0);
        QCOMPARE(fakes.screen.group, 1);
        QCOMPARE(fakes.screen.score, 0);
        QCOMPARE(fakes.screen.maxReachable, FullScore);
    }

    // A numeric task after a choice task keeps the choice task's options but
    // grades only the typed number, whatever ticks are left.
    void numberTaskIgnoresTheOptionsLeftBehind() {
        RunFixture fixture;
        BoundFakes fakes;
        StartRun();
        while (TestRun.GroupNumber < 2)
            fakes.screen.answerToGive = WrongAnswer(), AcceptAnswer();
        fakes.screen.answerToGive = RightAnswer();
        AcceptAnswer();
        QCOMPARE(TaskContent.Kind, akNumber);
        QCOMPARE(TaskContent.OptionCount, 5);
        QList<int> order;
        for (int position = 1; position <= 5; ++position)
            order << TaskContent.DisplayOrder[position];
        std::sort(order.begin(), order.end());
        QCOMPARE(order, QList<int>({1, 2, 3, 4, 5}));

        AnswerState answer = RightAnswer();
        answer.Checked.fill(true);
        answer.Chosen.fill(true);
        fakes.screen.answerToGive = answer;
        const int before = TestRun.Score;
        AcceptAnswer();
        QCOMPARE(TestRun.Score - before, 3);
    }

    // A field text that is no number is refused: nothing appended or booked,
    // the task stays, and the corrected answer is then taken as usual.
    void textThatIsNoNumberIsRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("lone minus") << "-";
        QTest::newRow("empty field") << "";
        QTest::newRow("two separators") << "1,5.2";
        QTest::newRow("two blanks") << "  ";
        QTest::newRow("minus after the blank and a digit") << " -,";
    }
    void textThatIsNoNumberIsRefused() {
        QFETCH(QString, text);
        RunFixture fixture;
        BoundFakes fakes;
        StartRun();
        while (TestRun.GroupNumber < 3)
            fakes.screen.answerToGive = WrongAnswer(), AcceptAnswer();
        const QStringList protocol = ProtocolList;
        const TestRunRecord before = TestRun;
        const QString question = TaskContent.Question;
        const int shown = fakes.screen.shownTasks;

        fakes.screen.answerToGive.Input1 = text;
        AcceptAnswer();
        QCOMPARE(fakes.screen.refusals, 1);
        QCOMPARE(ProtocolList, protocol);
        QCOMPARE(TestRun.Score, before.Score);
        QCOMPARE(TestRun.MaxReachable, before.MaxReachable);
        QCOMPARE(TestRun.Stage, before.Stage);
        QCOMPARE(TaskContent.Question, question);
        QCOMPARE(fakes.screen.shownTasks, shown);

        fakes.screen.answerToGive = RightAnswer();
        AcceptAnswer();
        QCOMPARE(TestRun.Score, before.Score + 2);
        QCOMPARE(fakes.screen.shownTasks, shown + 1);
    }
};

QTEST_MAIN(RunSequenceTest)
#include "tst_runsequence.moc"
