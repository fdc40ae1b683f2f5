#include "platform/randomsource.h"
#include "tasks/illustration.h"
#include "tasks/taskbank.h"
#include "tasks/tasktexts.h"
#include "testrun/testrun.h"

namespace {
constexpr int PictureCount = 4;

// The rest of both picture tasks: six options, of which only the one naming
// figure P earns, shown in stored order.
void FinishPictureTask(int pictureNumber, std::int8_t forfeitPoints, int nextStage) {
    SetOneRightOption({TaskTexts::OnPicture1(), TaskTexts::OnPicture2(), TaskTexts::OnPicture3(),
                       TaskTexts::OnPicture4(), TaskTexts::NoRightPicture(),
                       TaskTexts::NoRightAnswer()},
                      pictureNumber, forfeitPoints, true);
    TestRun.Stage = nextStage;
}

QString PictureName(int family, int pictureNumber) {
    return QString::number(family) + u'_' + QString::number(pictureNumber);
}

QString Sum(int a, int b) {
    return QString::number(a) + QStringLiteral("+") + QString::number(b) + QStringLiteral("=") +
           QString::number(a + b);
}

QString Difference(int a, int b) {
    return QString::number(a) + QStringLiteral("-") + QString::number(b) + QStringLiteral("=") +
           QString::number(a - b);
}
} // namespace

void MakeTriangleRuleTask() {
    const int picture = Random(PictureCount) + 1;
    TestRun.GroupValueA = static_cast<std::uint8_t>(picture);
    ShowTaskPicture(PictureName(1, picture), 0, 0);
    TaskContent.Question = TaskTexts::TriangleRuleQuestion();
    FinishPictureTask(picture, 4, 3);
}

void MakeParallelogramRuleTask() {
    const int picture = Random(PictureCount) + 1;
    TestRun.GroupValueA = static_cast<std::uint8_t>(picture);
    // The parallelogram pictures reach into the bottom rows of the image.
    ShowTaskPictureOnWholeImage(PictureName(2, picture), 0, 0);
    TaskContent.Question = TaskTexts::ParallelogramRuleQuestion();
    FinishPictureTask(picture, 2, 5);
}

// The parallelogram picture of the previous task stays on screen.
void MakeSumModulusTask() {
    const int a = Random(4) + 3;     // 3..6
    const int b = Random(a - 2) + 2; // 2..a-1, so a - b is never negative
    TestRun.GroupValueA = static_cast<std::uint8_t>(a);
    TestRun.GroupValueB = static_cast<std::uint8_t>(b);
    TaskContent.Question = TaskTexts::SumModulusQuestion(a, b);
    TaskContent.OptionText[1] = TaskTexts::NotLessThan() + Difference(a, b);
    TaskContent.OptionText[2] = TaskTexts::NotMoreThan() + Sum(a, b);
    TaskContent.OptionText[3] = TaskTexts::EqualTo() + Sum(a, b);
    TaskContent.OptionText[4] = TaskTexts::NotLessThan() + Sum(a, b);
    TaskContent.OptionText[5] = TaskTexts::NotMoreThan() + Difference(a, b);
    TaskContent.OptionText[6] = TaskTexts::NoDefiniteAnswer();
    TaskContent.OptionCount = 6;
    TaskContent.TaskPoints = 2;
    // The two true bounds earn one point each; any false one cancels them.
    FillOptionPoints(6, -2);
    TaskContent.OptionPoints[1] = 1;
    TaskContent.OptionPoints[2] = 1;
    TaskContent.KeepOrder = false;
    TaskContent.Kind = akSeveral;
    TestRun.Stage = 0;
}
