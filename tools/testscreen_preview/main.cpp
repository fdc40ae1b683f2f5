// Shows the test screen with a run started, for looking at its layout:
//   testscreen_preview WIDTH HEIGHT choice|number
#include <QApplication>

#include "look/fonts.h"
#include "platform/caption.h"
#include "platform/machinepin.h"
#include "platform/qtstrings_be.h"
#include "testrun/ports.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationCaption);
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    QApplication::installTranslator(&strings);
    const QStringList args = QApplication::arguments();
    const int width = args.size() > 1 ? args[1].toInt() : 800;
    const int height = args.size() > 2 ? args[2].toInt() : 600;
    const bool choice = args.size() <= 3 || args[3] != QLatin1String("number");
    const PinnedMachine screenSize({.titleBounds = QRect(0, 0, width, height)});

    TTest screen;
    BindTestScreen(&screen);
    screen.setStatusText(QStringLiteral("9 \"А\" клас  Іваноў Іван"));
    screen.setEnabled(true);
    screen.FormActivate(); // the first task of group 1, a choice
    if (!choice) {
        // Straight to the first task of group 3, a number task.
        TestRun.GroupNumber = 3;
        TestRun.Stage = 0;
        NextTask();
    }
    screen.show();
    const int code = app.exec();
    BindTestScreen(nullptr);
    return code;
}
