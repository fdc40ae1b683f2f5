// Shows the test screen with a sample task, for looking at its layout:
//   testscreen_preview WIDTH HEIGHT choice|number
#include <QApplication>
#include <QPainter>

#include "platform/fonts.h"
#include "platform/qtstrings_be.h"
#include "shell/screenflow.h"
#include "tasks/illustration.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

namespace {
void FillSampleTask(bool choice) {
    TaskContent.Question =
        QStringLiteral("Дадзены вектары a і b. На якім малюнку правільна паказана сума "
                       "c = a + b па правіле трохвугольніка? Разгледзьце ўсе малюнкі ўважліва, "
                       "перш чым выбраць адказ.");
    if (choice) {
        TaskContent.Kind = akOne;
        TaskContent.OptionCount = 6;
        for (int i = 1; i <= 6; ++i) {
            TaskContent.OptionText[i] = QStringLiteral("Малюнак %1").arg(i);
            TaskContent.DisplayOrder[i] = static_cast<std::uint8_t>(7 - i);
        }
        TaskContent.Instruction = QStringLiteral("Укажыце адзін найбольш падыходзячы адказ.");
    } else {
        TaskContent.Kind = akNumber;
        TaskContent.Instruction = QStringLiteral("Набярыце патрэбны лік і націсніце кнопку.");
    }
}

void DrawSampleIllustration() {
    ClearIllustration();
    QPainter painter(&IllustrationImage());
    painter.setPen(QPen(Qt::blue, 2));
    painter.drawLine(20, 200, 120, 60);
    painter.drawLine(120, 60, 220, 180);
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornaly"));
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    QApplication::installTranslator(&strings);
    const QStringList args = QApplication::arguments();
    const int width = args.size() > 1 ? args[1].toInt() : 800;
    const int height = args.size() > 2 ? args[2].toInt() : 600;
    const bool choice = args.size() <= 3 || args[3] != QLatin1String("number");
    SetTitleBounds(QRect(0, 0, width, height));

    TTest screen;
    screen.setStatusText(QStringLiteral("Тэст праходзіць\r9 \"А\" клас  Іваноў Іван"));
    screen.showIndicators(2, 7, 15);
    screen.showTimeLeft(412);
    FillSampleTask(choice);
    screen.clearAnswerArea();
    screen.showTask();
    DrawSampleIllustration();
    screen.illustrationChanged();
    screen.show();
    return app.exec();
}
