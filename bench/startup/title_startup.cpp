// The program's own start-up up to the first painted frame of the title
// screen, done as main() does it: application, font substitutions,
// Belarusian Qt texts, the title screen shown, then the other three screens.
//   title_startup [launch-ns]     (run in a folder with bor6.bmp and class lists)
#include "firstframe.h"

#include "look/fonts.h"
#include "platform/qtstrings_be.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"

int main(int argc, char* argv[]) {
    const qint64 launch = LaunchNanoseconds(argc, argv);
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    VornalyApplication::installTranslator(&strings);
    ReportFirstFrameOfAnyWindow(launch);
    ProgramScreens screens = ProgramScreens::TitleShownFirst();
    screens.ShowFirstScreen();
    return VornalyApplication::exec();
}
