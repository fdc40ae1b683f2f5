#include <QApplication>
#include <QWidget>

#include "platform/fonts.h"
#include "platform/qtstrings_be.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vornaly");
    QApplication::setApplicationDisplayName("Vornaly");
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    QApplication::installTranslator(&strings);
    QWidget placeholder;
    placeholder.show();
    return app.exec();
}
