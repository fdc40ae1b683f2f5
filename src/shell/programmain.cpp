#include "shell/programmain.h"

#include "look/fonts.h"
#include "platform/noscreenguard.h"
#include "platform/qtstrings_be.h"
#include "shell/startup.h"
#include "shell/vornalyapplication.h"

#include <optional>

int RunProgram(int& argc, char** argv, const std::function<void(ProgramScreens&)>& beforeLoop) {
    std::optional<NoScreenGuard> guard(std::in_place, "vornaly");
    VornalyApplication app(argc, argv);
    guard.reset();
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    VornalyApplication::installTranslator(&strings);
    ProgramScreens screens(ProgramScreens::TitleFirst::Shown);
    screens.ShowFirstScreen();
    if (beforeLoop)
        beforeLoop(screens);
    return VornalyApplication::exec();
}
