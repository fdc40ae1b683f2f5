// Shows the title screen alone, for looking at it.
//   title_preview [WIDTHxHEIGHT]   (default: the whole screen)
// Keys that would open the registration print a line instead.
#include <QApplication>
#include <QTextStream>

#include "look/fonts.h"
#include "platform/caption.h"
#include "platform/machinepin.h"
#include "platform/qtstrings_be.h"
#include "shell/title_u.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(ApplicationCaption);
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    QApplication::installTranslator(&strings);
    PinnedMachine screenSize;
    if (argc > 1) {
        const QStringList size = QString::fromLatin1(argv[1]).split(QLatin1Char('x'));
        if (size.size() == 2)
            screenSize.pin({.titleBounds = QRect(0, 0, size[0].toInt(), size[1].toInt())});
    }
    TForm0 title;
    ScreenFlowHooks flow;
    flow.showRegistration = [] { QTextStream(stdout) << "registration would open\n" << Qt::flush; };
    title.setFlow(flow);
    title.show();
    return app.exec();
}
