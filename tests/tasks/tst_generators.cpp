/*
 * Runs the task generators under pinned seeds and compares what they leave behind with values
 * worked out here. The generators communicate through two global records: TestRun carries the
 * drawn values, texts and next stage, TaskContent the options, points and expected answer. Later
 * tasks of a group may read what an earlier one left in TestRun, so the tests call them in chain
 * order or set those values by hand. Pictures are checked on the shared illustration image, with
 * the fake screens counting the update notices.
 */
#include "fakescreens.h"
#include "pinnedrun.h"
#include "platform/randomsource.h"
#include "taskchain.h"
#include "tasks/illustration.h"
#include "tasks/taskbank.h"
#include "tasks/vectorcomponents.h"
#include "testrun/grading.h"
#include "testrun/testrun.h"

#include <QSet>
#include <QTest>
#include <cmath>
#include <numeric>

namespace {
// Must be high enough for every value listed in the set comparisons to turn up. The rarest are the
// 20 ordered vector pairs of group 3, which at even odds come about 20 times each in 400 seeds.
constexpr int Seeds = 400;

// Options count from 1, so entry 0 is skipped; options worth 0 or costing points do not count as
// earning.
int EarningOptions() {
    int earning = 0;
    for (int option = 1; option <= TaskContent.OptionCount; ++option)
        earning += TaskContent.OptionPoints[option] > 0 ? 1 : 0;
    return earning;
}

// Axis 1 is X and any other number reads Y, matching the 1 and 2 that the generators store.
int Component(int vector, int axis) {
    return axis == 1 ? VectorNumbered(vector).X : VectorNumbered(vector).Y;
}

// Grades against whatever TaskContent holds at the moment, so the generator under test has to run
// first.
int Grade(const QString& typed) {
    AnswerState answer;
    answer.Input1 = typed;
    return EvaluateAnswer(TaskContent, answer).points;
}

// Flooded over the image before a generator runs: a pixel still red afterwards was not painted.
const QRgb Red = qRgb(255, 0, 0);
} // namespace

class GeneratorsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, so no test sees records left by another. The
    // fixed size keeps the sampled pixel positions the same for all picture checks.
    void init() {
        TestRun = TestRunRecord{};
        TaskContent = TaskContentRecord{};
        SetIllustrationSize(244, 282);
    }
    // Runs after a failed test too. A failing QCOMPARE returns from the test function at once, so
    // an unpin at the end of that function would be skipped.
    void cleanup() { UnpinSeed(); }

    // Each generator takes its draws in the listed order from the one source.
    void drawsComeInTheListedOrder() {
        // Each block draws by hand, pins the same seed again and lets the generators draw. The
        // results agree for seed after seed only if the bounds and the order of the draws are the
        // same.
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            PinSeed(seed);
            const int a = Random(4) + 3;
            // The bound depends on the first draw and keeps b from 2 to a - 1: a = 3 leaves only
            // 2, a = 6 allows 2 to 5.
            const int b = Random(a - 2) + 2;
            PinSeed(seed);
            MakeSumModulusTask();
            QCOMPARE(TestRun.GroupValueA, a);
            QCOMPARE(TestRun.GroupValueB, b);

            PinSeed(seed);
            // Random(1) has a single outcome, so the picture is 1 for any seed. The draw is still
            // listed, because it comes before the multiplier's.
            const int picture = Random(1) + 1;
            const int multiplier = Random(4) + 1;
            const int modulus = (Random(4) + 1) * 2;
            PinSeed(seed);
            // Both run under one pin, since the second task's modulus is drawn after the first
            // task's picture and multiplier.
            MakeProductChoiceTask();
            MakeProductModulusTask();
            QCOMPARE(picture, 1);
            QCOMPARE(TestRun.GroupValueB, multiplier);
            QCOMPARE(TestRun.GroupValueA, modulus);

            PinSeed(seed);
            const int vector = Random(5) + 1;
            const int axis = Random(2) + 1;
            const int factor = Random(3) + 2;
            int second = Random(5) + 1;
            // The number of draws varies with the seed here, so newAxis matches only if the
            // generator also draws again after hitting the same vector.
            while (second == vector)
                second = Random(5) + 1;
            const int newAxis = Random(2) + 1;
            PinSeed(seed);
            MakeProjectionTask();
            // Checked now because MakeSumProjectionTask later overwrites GroupValueB with the new
            // axis.
            QCOMPARE(TestRun.GroupValueB, axis);
            // No draw is listed for this task: the factor follows directly after the axis.
            MakeModulusTask();
            MakeScaledProjectionTask();
            QCOMPARE(TestRun.GroupValueC, factor);
            MakeSumProjectionTask();
            QCOMPARE(TestRun.GroupValueA, vector);
            QCOMPARE(TestRun.GroupValueC, second);
            QCOMPARE(TestRun.GroupValueB, newAxis);
        }
    }

    // Group 1: every picture number occurs; only the option naming figure P
    // earns, in stored order; the sum-modulus bounds keep B below A.
    void additionTasksWalkEveryPicture() {
        QSet<int> triangles, parallelograms, moduli;
        for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
            PinSeed(seed);
            MakeTriangleRuleTask();
            const int p = TestRun.GroupValueA;
            triangles << p;
            QCOMPARE(EarningOptions(), 1);
            QCOMPARE(TaskContent.OptionPoints[p], 2);
            QVERIFY(TaskContent.OptionText[p].endsWith(QString::number(p)));
            QVERIFY(TaskContent.KeepOrder);
            QCOMPARE(TaskContent.Kind, akOne);
            // The worth of the two tasks still to come in the group, 2 points each; after the next
            // task only 2 are left.
            QCOMPARE(TaskContent.ForfeitPoints, 4);
            QCOMPARE(TestRun.Stage, 3);

            MakeParallelogramRuleTask();
            parallelograms << TestRun.GroupValueA;
            QCOMPARE(EarningOptions(), 1);
            QCOMPARE(TaskContent.OptionPoints[TestRun.GroupValueA], 2);
            QCOMPARE(TaskContent.OptionPoints[5] + TaskContent.OptionPoints[6], 0);
            QCOMPARE(TaskContent.ForfeitPoints, 2);
            QCOMPARE(TestRun.Stage, 5);

            MakeSumModulusTask();
            const int a = TestRun.GroupValueA, b = TestRun.GroupValueB;
            QVERIFY(a >= 3 && a <= 6);
            QVERIFY(b >= 2 && b < a);
            // Packs the pair into one number for the set: a = 4 and b = 3 give 43.
            moduli << a * 10 + b;
            // Entry 0 is padding so that the index equals the option number. Options 1 and 2 earn
            // 1 each, together the task's 2 points; each of the other four costs 2.
            const std::array<std::int8_t, 7> points{0, 1, 1, -2, -2, -2, -2};
            for (int option = 1; option <= 6; ++option)
                QCOMPARE(TaskContent.OptionPoints[option], points[option]);
            QVERIFY(!TaskContent.KeepOrder);
            QCOMPARE(TaskContent.Kind, akSeveral);
            QCOMPARE(TaskContent.TaskPoints, 2);
            QCOMPARE(TestRun.Stage, 0);
        }
        QCOMPARE(triangles, QSet<int>({1, 2, 3, 4}));
        QCOMPARE(parallelograms, QSet<int>({1, 2, 3, 4}));
        // Ten pairs, as a allows a - 2 values of b: 1 + 2 + 3 + 4 for a from 3 to 6.
        QCOMPARE(moduli, QSet<int>({32, 42, 43, 52, 53, 54, 62, 63, 64, 65}));
    }

    // Group 2: every multiplier occurs; the earning option is the vector
    // that equals the multiple; the expected modulus is never negative.
    void multiplicationTasksWalkEveryMultiplier() {
        // The leading space lets the multiplier index the string directly: 1 is b, 2 is c, 3 is e
        // and 4 is d.
        const QString vectorOfMultiplier = QStringLiteral(" bced"); // by M, from the picture
        QSet<int> multipliers, moduli;
        for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
            PinSeed(seed);
            MakeProductChoiceTask();
            const int m = TestRun.GroupValueB;
            multipliers << m;
            QCOMPARE(EarningOptions(), 1);
            QCOMPARE(TaskContent.OptionPoints[m], 2);
            QCOMPARE(TaskContent.OptionText[m].back(), vectorOfMultiplier[m]);
            QCOMPARE(TaskContent.OptionPoints[5], 0);
            QVERIFY(!TaskContent.KeepOrder);
            QCOMPARE(TaskContent.ForfeitPoints, 3);
            QCOMPARE(TestRun.Stage, 3);

            MakeProductModulusTask();
            const int a = TestRun.GroupValueA;
            moduli << a;
            // Multipliers 1 and 2 double the modulus, 3 and 4 halve it: a = 8 gives 16 or 4. The
            // drawn modulus is even, so the half stays whole, and the extremes are 2 / 2 = 1 and 2
            // * 8 = 16.
            const double expected = m <= 2 ? 2.0 * a : a / 2.0;
            QCOMPARE(TaskContent.ExpectedValue, expected);
            QVERIFY(expected >= 1 && expected <= 16 && expected == std::floor(expected));
            QCOMPARE(TaskContent.Tolerance, 0.000001);
            QCOMPARE(TaskContent.TaskPoints, 3);
            QCOMPARE(TaskContent.Kind, akNumber);
            QCOMPARE(TestRun.Stage, 0);
            // With so small a tolerance, an answer that is off by one must earn nothing.
            QCOMPARE(Grade(QString::number(expected + 1)), 0);
        }
        QCOMPARE(multipliers, QSet<int>({1, 2, 3, 4}));
        QCOMPARE(moduli, QSet<int>({2, 4, 6, 8}));
    }

    // Group 3: every vector and axis occurs; expected values follow the
    // components; the third task takes the other axis, the fourth another vector.
    void projectionTasksWalkEveryVectorAndAxis() {
        QSet<int> firsts, seconds, scaledAxes, sumAxes, factors;
        for (std::uint32_t seed = 1; seed <= Seeds; ++seed) {
            PinSeed(seed);
            MakeProjectionTask();
            // Kept in locals because the fourth task replaces GroupValueB, while the checks of the
            // third still need the first axis.
            const int v = TestRun.GroupValueA, axis = TestRun.GroupValueB;
            firsts << v * 10 + axis;
            QCOMPARE(TestRun.GroupTextA, QString(QChar::fromLatin1(VectorNumbered(v).Letter)));
            QCOMPARE(TaskContent.ExpectedValue, double(Component(v, axis)));
            QCOMPARE(TaskContent.ForfeitPoints, 7);
            QCOMPARE(TestRun.Stage, 3);

            MakeModulusTask();
            const VectorComponent& c = VectorNumbered(v);
            QCOMPARE(TaskContent.ExpectedValue, std::sqrt(double(c.X * c.X + c.Y * c.Y)));
            QCOMPARE(TaskContent.Tolerance, 0.1);
            QCOMPARE(TaskContent.ForfeitPoints, 4);
            QCOMPARE(TestRun.Stage, 5);

            MakeScaledProjectionTask();
            const int k = TestRun.GroupValueC;
            factors << k;
            const int other = axis == 1 ? 2 : 1;
            scaledAxes << other;
            QCOMPARE(TestRun.GroupTextB, other == 1 ? QStringLiteral("X") : QStringLiteral("Y"));
            // The third task names the other axis only in GroupTextB and leaves the drawn one in
            // place.
            QCOMPARE(TestRun.GroupValueB, axis);
            // The sign carries through: vector b with first axis X and factor 3 expects 3 * -5 =
            // -15.
            QCOMPARE(TaskContent.ExpectedValue, double(k * Component(v, other)));
            QCOMPARE(TaskContent.ForfeitPoints, 2);
            QCOMPARE(TestRun.Stage, 7);

            MakeSumProjectionTask();
            // GroupValueC held the factor until now; the fourth task reuses it for the second
            // vector.
            const int w = TestRun.GroupValueC, sumAxis = TestRun.GroupValueB;
            QVERIFY(w != v && w >= 1 && w <= 5);
            seconds << v * 10 + w;
            sumAxes << sumAxis;
            // For vectors a and c along X this is 5 + -4 = 1.
            QCOMPARE(TaskContent.ExpectedValue,
                     double(Component(v, sumAxis) + Component(w, sumAxis)));
            QCOMPARE(TestRun.GroupTextC, QString(QChar::fromLatin1(VectorNumbered(w).Letter)));
            QCOMPARE(TaskContent.TaskPoints, 2);
            QCOMPARE(TestRun.Stage, 0);
        }
        QCOMPARE(firsts.size(), 10);
        // Ordered pairs of different vectors: 5 * 4.
        QCOMPARE(seconds.size(), 20);
        QCOMPARE(scaledAxes, QSet<int>({1, 2}));
        QCOMPARE(sumAxes, QSet<int>({1, 2}));
        QCOMPARE(factors, QSet<int>({2, 3, 4}));
    }

    // The expected modulus of a is about 5.831: 5,8 and 5,9 earn all 3
    // points, 5,95 (0.12 off) earns 2 and 6 (0.17 off) earns 1.
    void modulusOfAIsGradedToOneDecimal() {
        // The modulus task takes its vector from GroupValueA, so setting 1 selects a without
        // running the projection task.
        TestRun.GroupValueA = 1;
        MakeModulusTask();
        QCOMPARE(Grade(QStringLiteral("5,8")), 3);
        QCOMPARE(Grade(QStringLiteral("5.9")), 3);
        // 0.13 off, just past the tolerance of 0.1, so full points are gone.
        QVERIFY(Grade(QStringLiteral("5,7")) < 3);
        QCOMPARE(Grade(QStringLiteral("5,95")), 2);
        QCOMPARE(Grade(QStringLiteral("6")), 1);
    }

    // A number task leaves the options of the choice task before it alone.
    void numberTasksLeaveTheOptionsAlone() {
        MakeProductChoiceTask();
        // A full copy, since the number tasks write into the same record.
        const TaskContentRecord choice = TaskContent;
        MakeProductModulusTask();
        MakeProjectionTask();
        QCOMPARE(TaskContent.OptionCount, choice.OptionCount);
        QCOMPARE(TaskContent.OptionText, choice.OptionText);
        QCOMPARE(TaskContent.OptionPoints, choice.OptionPoints);
        QCOMPARE(TaskContent.KeepOrder, choice.KeepOrder);
        QCOMPARE(TaskContent.DisplayOrder, choice.DisplayOrder);
    }

    // A group's first task draws its picture (the triangle leaving the bottom
    // rows, the parallelogram covering them); later tasks leave it alone.
    void onlyFirstTasksDrawTheIllustration() {
        // Bound for the whole test, so that the generators' update notices and panel colour can be
        // read back.
        BoundFakes fakes;
        QImage& image = IllustrationImage();
        const int right = image.width() - 1, bottom = image.height() - 1;

        image.fill(Red);
        MakeTriangleRuleTask();
        QCOMPARE(image.pixel(right, bottom), Red);
        // Black four rows above the bottom while the last row stays red: the triangle picture's
        // outline ends higher than the parallelogram's.
        QCOMPARE(image.pixel(right, bottom - 4), qRgb(0, 0, 0));
        QCOMPARE(fakes.screen.panelColor, QColor(0, 255, 0));

        image.fill(Red);
        MakeParallelogramRuleTask();
        QCOMPARE(image.pixel(right, bottom), qRgb(0, 0, 0));
        // One pixel in from the black corner is white, so the outline is a single pixel wide there
        // and the background was painted too.
        QCOMPARE(image.pixel(right - 1, bottom - 1), qRgb(255, 255, 255));

        // Every later task of the chain; group 1's second one draws (above).
        for (const TaskStep& later : TaskSequence) {
            if (later.stage == 0 || later.make == MakeParallelogramRuleTask)
                continue;
            // The first task of the group has not just run, so its values are supplied: 2 and 1
            // serve as vector and axis as well as modulus and multiplier. They are set again for
            // each task because generators overwrite them; a modulus of 8 left behind would not be
            // a vector number.
            TestRun.GroupValueA = 2;
            TestRun.GroupValueB = 1;
            image.fill(Red);
            const int updates = fakes.screen.illustrationUpdates;
            later.make();
            QCOMPARE(fakes.screen.illustrationUpdates, updates);
            QCOMPARE(image.pixel(0, 0), Red);
            QCOMPARE(image.pixel(right / 2, bottom / 2), Red);
        }

        // Every other group's first task (group 1's triangle above).
        for (const TaskStep& first : TaskSequence) {
            if (first.stage != 0 || first.make == MakeTriangleRuleTask)
                continue;
            image.fill(Red);
            // Made invalid so that the green of an earlier task cannot satisfy the check below.
            fakes.screen.panelColor = QColor();
            const int updates = fakes.screen.illustrationUpdates;
            first.make();
            QVERIFY(fakes.screen.illustrationUpdates > updates);
            QCOMPARE(image.pixel(right, 0), qRgb(0, 0, 0)); // the outline, right of the picture
            QCOMPARE(image.pixel(right, bottom), Red);
            QCOMPARE(fakes.screen.panelColor, QColor(0, 255, 0));
        }
    }

    // The chain NextTask walks: the groups in order, each starting at stage 0;
    // each generator sets the stage of the next row of its group (0 after the
    // last), and one that earns nothing gives up the points of its group's
    // later rows; the tasks' full points add up to FullScore.
    void taskSequenceChainsEveryGroupToFullScore() {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            PinSeed(seed);
            TestRun = TestRunRecord{};
            QList<int> points, forfeits;
            int group = 0;
            for (int row = 0; row < TaskRows; ++row) {
                const TaskStep& step = TaskSequence[row];
                if (step.group != group) {
                    // Groups must follow one another without a gap, starting from 1.
                    QCOMPARE(step.group, group + 1);
                    QCOMPARE(step.stage, 0);
                    group = step.group;
                }
                TestRun.GroupNumber = step.group;
                TestRun.Stage = step.stage;
                // Run in table order without a reset between rows, so each task finds the values
                // its predecessors left.
                step.make();
                QCOMPARE(TestRun.Stage, StageAfterRow(row));
                // Noted here because the next generator overwrites TaskContent.
                points << TaskContent.TaskPoints;
                forfeits << TaskContent.ForfeitPoints;
            }
            QCOMPARE(group, GroupCount);
            QCOMPARE(std::accumulate(points.begin(), points.end(), 0), FullScore);
            // A second pass, as a row's forfeit depends on points of rows after it. In group 3 the
            // later tasks are worth 3, 2 and 2, so the forfeits run 7, 4, 2.
            for (int row = 0; row < TaskRows; ++row) {
                int laterInGroup = 0;
                for (int later = row + 1;
                     later < TaskRows && TaskSequence[later].group == TaskSequence[row].group;
                     ++later)
                    laterInGroup += points[later];
                // The last row of a group has nothing after it to give up, so its forfeit is left
                // unchecked.
                if (StageAfterRow(row) != 0)
                    QCOMPARE(forfeits[row], laterInGroup);
            }
        }
    }

    // FillOptionPoints sets the first `count` options and nothing else.
    void fillOptionPointsSetsTheFirstOptions() {
        // The 5 marks entries the calls must not touch; a count of 0 has to leave even option 1
        // alone.
        TaskContent.OptionPoints.fill(5);
        FillOptionPoints(0, -2);
        QCOMPARE(TaskContent.OptionPoints[1], 5);
        FillOptionPoints(3, -2);
        QCOMPARE(TaskContent.OptionPoints[0], 5);
        for (int option = 1; option <= 3; ++option)
            QCOMPARE(TaskContent.OptionPoints[option], -2);
        QCOMPARE(TaskContent.OptionPoints[4], 5);
        // MaxOptions is itself a valid option number, so the last entry must be reached as well.
        FillOptionPoints(MaxOptions, 0);
        QCOMPARE(TaskContent.OptionPoints[MaxOptions], 0);
    }

    // The components the projection tasks grade against.
    void vectorComponentsMatchThePicture() {
        // Written out independently of the program's own table, because the projection tests take
        // their expected values from VectorNumbered and would not notice a wrong component.
        const std::array<std::tuple<char, int, int>, 5> table{
            {{'a', 5, 3}, {'b', 2, -5}, {'c', -4, 1}, {'d', 0, -6}, {'e', -3, 0}}};
        for (int number = 1; number <= 5; ++number) {
            const VectorComponent& v = VectorNumbered(number);
            QCOMPARE(v.Number, number);
            // Vectors count from 1 and this table from 0, hence number - 1.
            QCOMPARE(std::tuple(v.Letter, v.X, v.Y), table[number - 1]);
        }
    }
};

// Supplies main(), which runs the private slots as tests, with init() and cleanup() around each.
// The moc include has to follow the class, since Q_OBJECT is used in a .cpp file.
QTEST_MAIN(GeneratorsTest)
#include "tst_generators.moc"
