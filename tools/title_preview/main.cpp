// Shows the title screen alone, for looking at it.
//   title_preview [WIDTHxHEIGHT]   (default: the whole screen)
// Keys that would open the registration print a line instead.
#include <QApplication>
#include <QTextStream>

#include "look/fonts.h"
#include "platform/qtstrings_be.h"
#include "shell/screenflow.h"
#include "shell/title_u.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Vornaly"));
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    QApplication::installTranslator(&strings);
    if (argc > 1) {
        const QStringList size = QString::fromLatin1(argv[1]).split(QLatin1Char('x'));
        if (size.size() == 2)
            SetTitleBounds(QRect(0, 0, size[0].toInt(), size[1].toInt()));
    }
    ScreenFlow().showRegistration = [] {
        QTextStream(stdout) << "registration would open\n" << Qt::flush;
    };
    TForm0 title;
    title.show();
    return app.exec();
}
