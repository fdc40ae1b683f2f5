/*
 * Starts the program: the application object comes first, as the font set-up changes its font, and
 * the translator outlives the screens.
 */
#include "look/fonts.h"
#include "platform/qtstrings_be.h"
#include "shell/startup.h"
#include "shell/vornalyapplication.h"

int main(int argc, char* argv[]) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    VornalyApplication::installTranslator(&strings);
    ProgramScreens screens(ProgramScreens::TitleFirst::Shown);
    screens.ShowFirstScreen();
    return VornalyApplication::exec();
}
