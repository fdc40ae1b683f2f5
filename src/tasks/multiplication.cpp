#include "platform/randomsource.h"
#include "tasks/illustration.h"
#include "tasks/taskbank.h"
#include "tasks/tasktexts.h"
#include "testrun/testrun.h"

namespace {
// Multiplier choice M = 1..4: its text; M is also the number of the option
// whose vector equals a times the multiplier.
QString MultiplierText(int choice) {
    switch (choice) {
    case 1:
        return QStringLiteral("2");
    case 2:
        return QStringLiteral("-2");
    case 3:
        return QStringLiteral("0,5");
    default:
        return QStringLiteral("-0,5");
    }
}
} // namespace

void MakeProductChoiceTask() {
    // The group has a single picture; the draw keeps the run's sequence of draws.
    TestRun.GroupValueA = static_cast<std::uint8_t>(Random(1) + 1);
    ShowTaskPicture(QStringLiteral("3_1"), 3, 3);
    const int multiplier = Random(4) + 1;
    TestRun.GroupValueB = static_cast<std::uint8_t>(multiplier);
    TestRun.GroupTextA = MultiplierText(multiplier);
    TaskContent.Question = TaskTexts::ProductChoiceQuestion(TestRun.GroupTextA);
    SetOneRightOption({TaskTexts::VectorB(), TaskTexts::VectorC(), TaskTexts::VectorE(),
                       TaskTexts::VectorD(), TaskTexts::NoSuchVector()},
                      multiplier, 3, false);
    TestRun.Stage = 3;
}

// Keeps picture "3_1" and the multiplier of the choice task.
void MakeProductModulusTask() {
    const int modulus = (Random(4) + 1) * 2; // 2, 4, 6 or 8: halving stays whole
    TestRun.GroupValueA = static_cast<std::uint8_t>(modulus);
    TaskContent.Question = TaskTexts::ProductModulusQuestion(modulus, TestRun.GroupTextA);
    const bool byTwo = TestRun.GroupValueB == 1 || TestRun.GroupValueB == 2;
    SetNumberAnswer(byTwo ? 2.0 * modulus : modulus / 2.0, 0.000001, 3);
    TestRun.Stage = 0;
}
