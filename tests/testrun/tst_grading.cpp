/*
 * Checks how an answer is turned into points and into lines that record it. GradeDifference grades
 * a distance from the expected number by bands of the tolerance; EvaluateAnswer takes a task and
 * an AnswerState and returns an outcome, points and answer lines. The tasks are built by
 * NumberTask and SeveralTask and passed in as arguments, so no run has to be started. Many cases
 * are rows of a data table, which Qt Test feeds one by one to the function of the same name.
 */
#include "testrun/grading.h"

#include <QTest>
#include <cmath>
#include <limits>

// Lets AnswerOutcome be the type of a data column. The macro specialises a Qt template, so it
// stands outside the anonymous namespace.
Q_DECLARE_METATYPE(AnswerOutcome)

namespace {
// The next double above the value, the smallest step past a band's limit, so a limit that is off
// by one bit is noticed.
double JustAbove(double value) {
    return std::nextafter(value, std::numeric_limits<double>::max());
}

TaskContentRecord NumberTask(AnswerKind kind, double expected, double tolerance, int points) {
    TaskContentRecord task;
    task.Kind = kind;
    task.ExpectedValue = expected;
    task.Tolerance = tolerance;
    task.TaskPoints = static_cast<std::int8_t>(points);
    return task;
}

// The sum-modulus task of group 1: two true bounds worth +1, four false ones
// worth -2, shown in a shuffled order.
TaskContentRecord SeveralTask() {
    TaskContentRecord task;
    task.Kind = akSeveral;
    task.OptionCount = 6;
    task.TaskPoints = 2;
    // Index 0 is a filler, as options count from 1. The two true bounds add up to the 2 points of
    // the task.
    const std::int8_t points[] = {0, 1, 1, -2, -2, -2, -2};
    for (int option = 1; option <= 6; ++option) {
        task.OptionPoints[option] = points[option];
        task.OptionText[option] = QStringLiteral("option %1").arg(option);
    }
    // Maps screen position to option: position 2 shows option 1 and position 4 shows option 2. A
    // grader that took positions for option numbers would give ticks at 2 and 4 the points 1 - 2 =
    // -1 instead of 2.
    const std::uint8_t order[] = {0, 4, 1, 6, 2, 5, 3};
    for (int position = 1; position <= 6; ++position)
        task.DisplayOrder[position] = order[position];
    return task;
}
} // namespace

class GradingTest : public QObject {
    Q_OBJECT
private slots:
    // Full points within T, then 0.75, 0.5 and 0.3 of them up to 1.5T, 2T and
    // 3T (as computed in double), nothing beyond.
    void gradesTheBandsAtTheirBoundaries_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<double>("difference");
        QTest::addColumn<int>("earned");
        struct Band {
            const char* name;
            double factor;
            int earnedOf2, earnedOf3, aboveOf2, aboveOf3;
        };
        // Points at the limit for tasks of 2 and 3 points, then just above it, where the next band
        // applies. At 1.5T the share is 0.75, so 1.5 becomes 1 and 2.25 becomes 2. At 3T the share
        // of 0.3 gives 0.6 and 0.9, hence the zeros.
        const Band bands[] = {{"T", 1.0, 2, 3, 1, 2},
                              {"1.5T", 1.5, 1, 2, 1, 1},
                              {"2T", 2.0, 1, 1, 0, 0},
                              {"3T", 3.0, 0, 0, 0, 0}};
        for (const double tolerance : {0.1, 0.000001}) {
            for (const int points : {2, 3}) {
                const QByteArray head = "P=" + QByteArray::number(points) +
                                        " T=" + QByteArray::number(tolerance) + " d ";
                QTest::newRow(head + "0 earns all") << points << tolerance << 0.0 << points;
                for (const Band& band : bands) {
                    // The limit is a product in double and not a rounded literal: 3.0 * 0.1 comes
                    // out slightly above 0.3, and that value still has to count as inside.
                    const double edge = band.factor * tolerance;
                    QTest::newRow(head + "= " + band.name)
                        << points << tolerance << edge
                        << (points == 2 ? band.earnedOf2 : band.earnedOf3);
                    QTest::newRow(head + "just above " + band.name)
                        << points << tolerance << JustAbove(edge)
                        << (points == 2 ? band.aboveOf2 : band.aboveOf3);
                }
                QTest::newRow(head + "a whole unit off earns nothing")
                    << points << tolerance << 1.0 << 0;
            }
        }
        QTest::newRow("P=3 T=0.1 off by 0.05") << 3 << 0.1 << 0.05 << 3;
        QTest::newRow("P=3 T=0.1 off by 0.12") << 3 << 0.1 << 0.12 << 2;
        QTest::newRow("P=3 T=0.1 off by 0.18") << 3 << 0.1 << 0.18 << 1;
        QTest::newRow("P=3 T=0.1 off by 0.25") << 3 << 0.1 << 0.25 << 0;
    }
    void gradesTheBandsAtTheirBoundaries() {
        QFETCH(int, points);
        QFETCH(double, tolerance);
        QFETCH(double, difference);
        QFETCH(int, earned);
        QCOMPARE(GradeDifference(difference, points, tolerance), earned);
    }

    // Partial points are truncated toward zero, never rounded.
    void truncatesPartialPoints_data() {
        QTest::addColumn<int>("points");
        // A share of 0.3 first earns a point at 4 full points, so this range shows the last band,
        // which tasks of 2 or 3 points cannot.
        for (int points = 1; points <= 12; ++points)
            QTest::newRow(QByteArray::number(points) + " full points") << points;
        QTest::newRow("127 full points") << 127;
    }
    void truncatesPartialPoints() {
        QFETCH(int, points);
        const double t = 0.1;
        // Integer arithmetic gives the truncated share, multiplying first because 3 / 4 alone
        // would be 0. With 7 points the three results are 21 / 4 = 5, 7 / 2 = 3 and 21 / 10 = 2.
        QCOMPARE(GradeDifference(1.5 * t, points, t), points * 3 / 4);
        QCOMPARE(GradeDifference(2 * t, points, t), points / 2);
        QCOMPARE(GradeDifference(3 * t, points, t), points * 3 / 10);
    }

    // Ticked options add their points by position on screen; the answer
    // lines name the options shown there, in screen order.
    void addsThePointsOfTickedOptions_data() {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("both true bounds")
            << QList<int>{2, 4} << 2 << QStringList{"option 1", "option 2"};
        QTest::newRow("one true bound") << QList<int>{4} << 1 << QStringList{"option 2"};
        // Position 1 shows option 4, worth -2, and position 2 shows option 1, worth +1. The
        // negative sum is passed on as it is; the protocol test expects such an answer to be
        // written down as 0 points.
        QTest::newRow("a true and a false bound")
            << QList<int>{1, 2} << -1 << QStringList{"option 4", "option 1"};
        QTest::newRow("nothing ticked leaves no line") << QList<int>{} << 0 << QStringList{};
    }
    void addsThePointsOfTickedOptions() {
        QFETCH(QList<int>, positions);
        QFETCH(int, points);
        QFETCH(QStringList, lines);
        AnswerState answer;
        for (const int position : positions)
            answer.Checked[position] = true;
        answer.Chosen.fill(true); // radio buttons do not count for this kind
        const AnswerEvaluation result = EvaluateAnswer(SeveralTask(), answer);
        QCOMPARE(result.outcome, AnswerOutcome::Evaluated);
        QCOMPARE(result.points, points);
        QCOMPARE(result.answerLines, lines);
    }

    // One chosen option: its points and text, found through the display order.
    void gradesTheChosenOption() {
        TaskContentRecord task = SeveralTask();
        task.Kind = akOne;
        AnswerState answer;
        answer.Checked.fill(true); // check boxes do not count for this kind
        // Position 3 shows option 6. Option 3 is also worth -2, so it is the text that proves the
        // lookup through DisplayOrder.
        answer.Chosen[3] = true;
        const AnswerEvaluation result = EvaluateAnswer(task, answer);
        QCOMPARE(result.points, -2);
        QCOMPARE(result.answerLines, QStringList{"option 6"});
    }

    // One typed number: graded and recorded exactly as typed; an untouched
    // field is no answer, a text that is no number is refused.
    void gradesOneTypedNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<AnswerOutcome>("outcome");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("lines");
        const auto ok = AnswerOutcome::Evaluated;
        const auto refused = AnswerOutcome::NotANumber;
        QTest::newRow("exact with comma") << "5,8" << ok << 3 << QStringList{"5,8"};
        QTest::newRow("exact with point") << "5.80" << ok << 3 << QStringList{"5.80"};
        QTest::newRow("exponent") << "58e-1" << ok << 3 << QStringList{"58e-1"};
        QTest::newRow("0.12 off") << "5,92" << ok << 2 << QStringList{"5,92"};
        QTest::newRow("far off") << "-5,8" << ok << 0 << QStringList{"-5,8"};
        // A blank, or a blank and a minus, counts as not filled in: the answer is accepted with 0
        // points and no line. The same minus without the blank is refused below, and so is an
        // empty text.
        QTest::newRow("untouched blank") << " " << ok << 0 << QStringList{};
        QTest::newRow("blank and minus") << " -" << ok << 0 << QStringList{};
        // An exponent mark with no digits after it is read as exponent 0, so this is 5.8.
        QTest::newRow("exponent without digits") << "5,8e" << ok << 3 << QStringList{"5,8e"};
        QTest::newRow("lone minus") << "-" << refused << 0 << QStringList{};
        QTest::newRow("empty") << "" << refused << 0 << QStringList{};
        QTest::newRow("two separators") << "5,8.1" << refused << 0 << QStringList{};
    }
    void gradesOneTypedNumber() {
        QFETCH(QString, text);
        QFETCH(AnswerOutcome, outcome);
        QFETCH(int, points);
        QFETCH(QStringList, lines);
        AnswerState answer;
        answer.Input1 = text;
        answer.Input2 = QStringLiteral("junk"); // the second field is not read
        const AnswerEvaluation result = EvaluateAnswer(NumberTask(akNumber, 5.8, 0.1, 3), answer);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.points, points);
        QCOMPARE(result.answerLines, lines);
    }

    // A whole part and sixtieths; a negative whole part makes the sixtieths
    // negative whatever their sign, minus zero is not negative, and two
    // untouched fields are graded as 0.
    void gradesAWholePartAndSixtieths_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<double>("expected");
        QTest::addColumn<AnswerOutcome>("outcome");
        QTest::addColumn<int>("points");
        QTest::addColumn<QStringList>("lines");
        const auto ok = AnswerOutcome::Evaluated;
        const auto refused = AnswerOutcome::NotANumber;
        // The value is 10 + 30 / 60 = 10.5; each line is the caption of the field, a space and the
        // typed text.
        QTest::newRow("positive parts add")
            << "10"
            << "30" << 10.5 << ok << 2 << QStringList{"deg 10", "min 30"};
        QTest::newRow("negative whole part takes the sixtieths along")
            << "-10"
            << "30" << -10.5 << ok << 2 << QStringList{"deg -10", "min 30"};
        // The sixtieths are not negated a second time: the result is -10.5, not -9.5.
        QTest::newRow("negative sixtieths under a negative whole part")
            << "-10"
            << "-30" << -10.5 << ok << 2 << QStringList{"deg -10", "min -30"};
        QTest::newRow("negative sixtieths under a positive whole part subtract")
            << "10"
            << "-30" << 9.5 << ok << 2 << QStringList{"deg 10", "min -30"};
        // -0 is not below zero, so the sixtieths stay positive: 30 / 60 = 0.5.
        QTest::newRow("minus zero is not negative")
            << "-0"
            << "30" << 0.5 << ok << 2 << QStringList{"deg -0", "min 30"};
        QTest::newRow("only sixtieths") << " "
                                        << "30" << 0.5 << ok << 2 << QStringList{"min 30"};
        QTest::newRow("only the whole part") << "7"
                                             << " -" << 7.0 << ok << 2 << QStringList{"deg 7"};
        QTest::newRow("both untouched are graded as 0") << " "
                                                        << " " << 0.0 << ok << 2 << QStringList{};
        QTest::newRow("both untouched, something expected")
            << " "
            << " -" << 3.0 << ok << 0 << QStringList{};
        // The first field alone is valid, yet it leaves no line either: a refusal drops the whole
        // answer.
        QTest::newRow("second field no number refuses both")
            << "10"
            << "3,,0" << 10.05 << refused << 0 << QStringList{};
        QTest::newRow("first field no number") << "-"
                                               << "30" << 0.5 << refused << 0 << QStringList{};
    }
    void gradesAWholePartAndSixtieths() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(double, expected);
        QFETCH(AnswerOutcome, outcome);
        QFETCH(int, points);
        QFETCH(QStringList, lines);
        AnswerState answer;
        answer.Input1 = first;
        answer.Input2 = second;
        answer.Label1Caption = QStringLiteral("deg");
        answer.Label2Caption = QStringLiteral("min");
        // One sixtieth is about 0.0167, well beyond three times the tolerance of 0.001, so a
        // second field that is wrong by 1 earns nothing.
        const AnswerEvaluation result =
            EvaluateAnswer(NumberTask(akTwoNumbers, expected, 0.001, 2), answer);
        QCOMPARE(result.outcome, outcome);
        QCOMPARE(result.points, points);
        QCOMPARE(result.answerLines, lines);
    }

    // A kind the program does not know is not evaluated at all.
    void unknownKindEarnsNothing() {
        TaskContentRecord task = SeveralTask();
        task.Kind = static_cast<AnswerKind>(7);
        AnswerState answer;
        answer.Checked.fill(true);
        answer.Input1 = QStringLiteral("0");
        const AnswerEvaluation result = EvaluateAnswer(task, answer);
        // The outcome is the ordinary one, not a refusal; the unknown kind shows only in the 0
        // points and the missing lines.
        QCOMPARE(result.outcome, AnswerOutcome::Evaluated);
        QCOMPARE(result.points, 0);
        QVERIFY(result.answerLines.isEmpty());
    }
};

QTEST_GUILESS_MAIN(GradingTest)
#include "tst_grading.moc"
