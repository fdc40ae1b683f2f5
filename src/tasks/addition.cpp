#include "platform/randomsource.h"
#include "tasks/illustration.h"
#include "tasks/taskbank.h"
#include "testrun/testrun.h"

namespace {
constexpr int PictureCount = 4;

// The rest of both picture tasks: six options, of which only the one naming
// figure P earns, shown in stored order.
void FinishPictureTask(int pictureNumber, std::int8_t forfeitPoints, int nextStage) {
    SetOneRightOption({QStringLiteral("На рысунку 1"), QStringLiteral("На рысунку 2"),
                       QStringLiteral("На рысунку 3"), QStringLiteral("На рысунку 4"),
                       QStringLiteral("Тут няма правільнага рысунка"),
                       QStringLiteral("Правільна адказаць немагчыма")},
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
    TaskContent.Question =
        QStringLiteral("На якім рысунку правільна паказана, што вектар с па правілу трохвугольніка "
                       "з'яўляецца сумай вектараў а і b?");
    FinishPictureTask(picture, 4, 3);
}

void MakeParallelogramRuleTask() {
    const int picture = Random(PictureCount) + 1;
    TestRun.GroupValueA = static_cast<std::uint8_t>(picture);
    // The parallelogram pictures reach into the bottom rows of the image.
    ShowTaskPictureOnWholeImage(PictureName(2, picture), 0, 0);
    TaskContent.Question = QStringLiteral("На якім рысунку правільна паказана, што вектар с па "
                                          "правілу паралелаграма з'яўляецца сумай вектараў а і b?");
    FinishPictureTask(picture, 2, 5);
}

// The parallelogram picture of the previous task stays on screen.
void MakeSumModulusTask() {
    const int a = Random(4) + 3;     // 3..6
    const int b = Random(a - 2) + 2; // 2..a-1, so a - b is never negative
    TestRun.GroupValueA = static_cast<std::uint8_t>(a);
    TestRun.GroupValueB = static_cast<std::uint8_t>(b);
    TaskContent.Question = QStringLiteral("Модуль вектара а роўны ") + QString::number(a) +
                           QStringLiteral(", а модуль вектара b роўны ") + QString::number(b) +
                           QStringLiteral(". Якія значэнні можа мець модуль іх сумы?");
    TaskContent.OptionText[1] = QStringLiteral("Не менш за ") + Difference(a, b);
    TaskContent.OptionText[2] = QStringLiteral("Не больш за ") + Sum(a, b);
    TaskContent.OptionText[3] = QStringLiteral("Роўныя ") + Sum(a, b);
    TaskContent.OptionText[4] = QStringLiteral("Не менш за ") + Sum(a, b);
    TaskContent.OptionText[5] = QStringLiteral("Не больш за ") + Difference(a, b);
    TaskContent.OptionText[6] = QStringLiteral("Пэўным чынам адказаць нельга");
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
