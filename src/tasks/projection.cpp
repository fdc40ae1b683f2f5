/*
 * Builds four linked tasks about the projections and length of vectors. The first draws a vector
 * and an axis and keeps them in TestRun; the other three read that vector back, so they depend on
 * the first having run. Each sets the question, the expected number and the stage that leads to
 * the next task: 3, 5, 7 and then 0.
 */
#include "platform/randomsource.h"
#include "tasks/illustration.h"
#include "tasks/taskbank.h"
#include "tasks/tasktexts.h"
#include "tasks/vectorcomponents.h"
#include "testrun/testrun.h"

#include <cmath>

namespace {
constexpr int AxisX = 1;
constexpr double WholeTolerance = 0.000001;
constexpr double TenthTolerance = 0.1;

int Component(int vector, int axis) {
    const VectorComponent& v = VectorNumbered(vector);
    return axis == AxisX ? v.X : v.Y;
}

QString LetterOf(int vector) {
    return QString(QChar::fromLatin1(VectorNumbered(vector).Letter));
}

// Draws the axis a task asks about into GroupValueB and names it in
// GroupTextB, the X axis as `nameOfX`.
int DrawAxis(const QString& nameOfX) {
    const int axis = Random(2) + 1;
    TestRun.GroupValueB = static_cast<std::uint8_t>(axis);
    TestRun.GroupTextB = axis == AxisX ? nameOfX : TaskTexts::LetterY();
    return axis;
}
} // namespace

void MakeProjectionTask() {
    ShowTaskPicture(QStringLiteral("4_1"), 0, 0);
    const int vector = Random(5) + 1;
    TestRun.GroupValueA = static_cast<std::uint8_t>(vector);
    TestRun.GroupTextA = LetterOf(vector);
    // This first task names the X axis with the Cyrillic letter.
    const int axis = DrawAxis(TaskTexts::CyrillicX());
    TaskContent.Question = TaskTexts::ProjectionQuestion(TestRun.GroupTextA, TestRun.GroupTextB);
    SetNumberAnswer(Component(vector, axis), WholeTolerance, 2);
    // The points of the three later tasks, 3 + 2 + 2, which are lost with them if this one earns
    // nothing.
    TaskContent.ForfeitPoints = 7;
    TestRun.Stage = 3;
}

void MakeModulusTask() {
    const VectorComponent& v = VectorNumbered(TestRun.GroupValueA);
    TaskContent.Question = TaskTexts::ModulusQuestion(TestRun.GroupTextA);
    // For vector a, (5, 3), this is the root of 34, about 5.83.
    SetNumberAnswer(std::sqrt(static_cast<double>(v.X * v.X + v.Y * v.Y)), TenthTolerance, 3);
    TaskContent.ForfeitPoints = 4;
    TestRun.Stage = 5;
}

// The projection on the axis the first task did not ask about.
void MakeScaledProjectionTask() {
    const int factor = Random(3) + 2; // 2..4
    TestRun.GroupValueC = static_cast<std::uint8_t>(factor);
    // GroupValueB still holds the first task's axis; only the text is replaced below. Vector b,
    // (2, -5), first asked on X and now tripled, expects -15.
    const bool firstWasX = TestRun.GroupValueB == AxisX;
    TestRun.GroupTextB = firstWasX ? TaskTexts::LetterY() : TaskTexts::LetterX();
    TaskContent.Question =
        TaskTexts::ScaledProjectionQuestion(TestRun.GroupTextA, TestRun.GroupTextB, factor);
    const VectorComponent& v = VectorNumbered(TestRun.GroupValueA);
    SetNumberAnswer(factor * (firstWasX ? v.Y : v.X), TenthTolerance, 2);
    TaskContent.ForfeitPoints = 2;
    TestRun.Stage = 7;
}

void MakeSumProjectionTask() {
    int second = Random(5) + 1;
    // Redraws until the two vectors differ, so a vector is not added to itself.
    while (second == TestRun.GroupValueA)
        second = Random(5) + 1;
    TestRun.GroupValueC = static_cast<std::uint8_t>(second);
    TestRun.GroupTextC = LetterOf(second);
    const int axis = DrawAxis(TaskTexts::LetterX());
    TaskContent.Question = TaskTexts::SumProjectionQuestion(TestRun.GroupTextA, TestRun.GroupTextC,
                                                            TestRun.GroupTextB);
    // Vectors a and c on the X axis give 5 + (-4) = 1. ForfeitPoints keeps its earlier value,
    // which BookResult does not read at stage 0.
    SetNumberAnswer(Component(TestRun.GroupValueA, axis) + Component(second, axis), TenthTolerance,
                    2);
    TestRun.Stage = 0;
}
