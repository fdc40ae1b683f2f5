#include "answers.h"
#include "cp1251lines.h"
#include "fakescreens.h"
#include "platform/cp1251.h"
#include "runfixture.h"
#include "taskchain.h"

#include <QTest>

namespace {
const QString Pupil = QStringLiteral("Іваноў Пятрусь, 9 \"Б\"");

// The lines appended by answering the task on screen.
QStringList LinesOfAnswer(BoundFakes& fakes, const AnswerState& answer) {
    const qsizetype before = ProtocolList.size();
    fakes.screen.answerToGive = answer;
    AcceptAnswer();
    return ProtocolList.mid(before);
}

void StartPupilRun(BoundFakes& fakes) {
    fakes.screen.status = Pupil;
    StartRun();
}
} // namespace

class ProtocolTest : public QObject {
    Q_OBJECT
private slots:
    // A right answer to the first task: pupil line, task line, question,
    // "Адказ", the chosen option and the points line, byte for byte.
    void firstTaskBlockIsWrittenByteForByte() {
        RunFixture fixture(7);
        BoundFakes fakes;
        StartPupilRun(fakes);
        const int picture = TestRun.GroupValueA;
        const QString question = TaskContent.Question;
        const QStringList lines = LinesOfAnswer(fakes, RightAnswer());
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[2], question);
        const QByteArray expected =
            ToCp1251(Pupil) + "\r\n" + "\xC7\xE0\xE4\xE0\xED\xED\xE5 1\r\n" + // Заданне 1
            ToCp1251(question) + "\r\n" + "\xC0\xE4\xEA\xE0\xE7\r\n" +        // Адказ
            "\xCD\xE0 \xF0\xFB\xF1\xF3\xED\xEA\xF3 " + QByteArray::number(picture) + // На рысунку P
            "\r\n\xC1\xE0\xEB: 2 \xE7 2\r\n"; // Бал: 2 з 2
        QCOMPARE(Cp1251Lines(lines), expected);
        QCOMPARE(ToCp1251(Pupil).left(6), QByteArray("\xB2\xE2\xE0\xED\xEE\xA2"));
    }

    // The pupil line heads each block of the first group and no later one.
    void pupilLineHeadsOnlyTheFirstGroupsBlocks() {
        RunFixture fixture(11);
        BoundFakes fakes;
        StartPupilRun(fakes);
        QList<QStringList> blocks;
        while (!TestRun.Finished)
            blocks << LinesOfAnswer(fakes, RightAnswer());
        const QList<int> groups = GroupOfEachRow();
        QCOMPARE(blocks.size(), groups.size());
        for (int i = 0; i < blocks.size(); ++i) {
            const bool firstGroup = groups[i] == 1;
            QCOMPARE(blocks[i].first() == Pupil, firstGroup);
            QCOMPARE(blocks[i].count(Pupil), firstGroup ? 1 : 0);
            const QString taskLine = blocks[i][firstGroup ? 1 : 0];
            QCOMPARE(ToCp1251(taskLine),
                     QByteArray("\xC7\xE0\xE4\xE0\xED\xED\xE5 ") + QByteArray::number(groups[i]));
        }
        QCOMPARE(ProtocolList.count(Pupil), groups.count(1));
    }

    // The example block: a right choice in group 2's first task is five lines.
    void rightChoiceInGroupTwoIsFiveLines() {
        RunFixture fixture(3);
        BoundFakes fakes;
        StartPupilRun(fakes);
        while (TestRun.GroupNumber < 2)
            LinesOfAnswer(fakes, WrongAnswer());
        const QString option = TaskContent.OptionText[TestRun.GroupValueB];
        const QStringList lines = LinesOfAnswer(fakes, RightAnswer());
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("Заданне ") + u'2');
        QCOMPARE(lines[3], option);
        QCOMPARE(lines[4], QStringLiteral("Бал: ") + u'2' + QStringLiteral(" з ") + u'2');
    }

    // Group 1's sum-modulus task: ticks earn 2, 1, or nothing when a false
    // bound is among them; the score is then restored and the group ends.
    void sumModulusTicksCombine_data() {
        QTest::addColumn<QList<int>>("options");
        QTest::addColumn<int>("earned");
        QTest::addColumn<int>("maxLoss");
        QTest::newRow("both true bounds earn 2") << QList<int>{1, 2} << 2 << 0;
        QTest::newRow("one true bound earns 1") << QList<int>{2} << 1 << 1;
        QTest::newRow("a true and a false bound earn nothing") << QList<int>{1, 5} << 0 << 2;
        QTest::newRow("nothing ticked earns nothing") << QList<int>{} << 0 << 2;
    }
    void sumModulusTicksCombine() {
        QFETCH(QList<int>, options);
        QFETCH(int, earned);
        QFETCH(int, maxLoss);
        RunFixture fixture(5);
        BoundFakes fakes;
        StartPupilRun(fakes);
        LinesOfAnswer(fakes, RightAnswer());
        LinesOfAnswer(fakes, RightAnswer());
        QCOMPARE(TaskContent.Kind, akSeveral);
        AnswerState answer;
        QStringList ticked;
        for (int position = 1; position <= TaskContent.OptionCount; ++position) {
            const int option = TaskContent.DisplayOrder[position];
            if (options.contains(option)) {
                answer.Checked[position] = true;
                ticked << TaskContent.OptionText[option];
            }
        }
        const QStringList lines = LinesOfAnswer(fakes, answer);
        QCOMPARE(lines.mid(4, ticked.size()), ticked);
        QCOMPARE(lines.size(), 5 + ticked.size());
        QCOMPARE(lines.last(),
                 QStringLiteral("Бал: ") + QString::number(earned) + QStringLiteral(" з ") + u'2');
        QCOMPARE(TestRun.Score, 4 + earned);
        QCOMPARE(TestRun.MaxReachable, FullScore - maxLoss);
        QCOMPARE(TestRun.GroupNumber, 2);
    }

    // A typed number is recorded as typed; an untouched field leaves no
    // answer line and ends the group.
    void typedNumberIsRecordedAsTyped() {
        RunFixture fixture(9);
        BoundFakes fakes;
        StartPupilRun(fakes);
        while (TestRun.GroupNumber < 3)
            LinesOfAnswer(fakes, WrongAnswer());
        AnswerState answer;
        answer.Input1 = TypedNumber(TaskContent.ExpectedValue) + QStringLiteral(",00");
        if (answer.Input1.contains(u'e'))
            QSKIP("seed gives an expected value written with an exponent");
        QStringList lines = LinesOfAnswer(fakes, answer);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[2], QStringLiteral("Адказ"));
        QCOMPARE(lines[3], answer.Input1);

        lines = LinesOfAnswer(fakes, AnswerState{});
        // The task's four lines, then the summary line that finishing the run adds.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[3], QStringLiteral("Бал: ") + u'0' + QStringLiteral(" з ") + u'3');
        QVERIFY(TestRun.Finished);
        // The modulus task failed: its 3 points and the 4 after it are gone.
        QCOMPARE(TestRun.MaxReachable, 2);
    }
};

QTEST_MAIN(ProtocolTest)
#include "tst_protocol.moc"
