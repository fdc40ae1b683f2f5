#include "shell/programmain.h"

#include "look/fonts.h"
#include "platform/qtstrings_be.h"
#include "shell/startup.h"
#include "shell/vornalyapplication.h"

int RunProgram(int& argc, char** argv, const std::function<void(ProgramScreens&)>& beforeLoop) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    VornalyApplication::installTranslator(&strings);
    ProgramScreens screens = ProgramScreens::TitleShownFirst();
    screens.ShowFirstScreen();
    if (beforeLoop)
        beforeLoop(screens);
    return VornalyApplication::exec();
}
