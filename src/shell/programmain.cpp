#include "shell/programmain.h"

#include "look/fonts.h"
#include "platform/noscreenguard.h"
#include "platform/qtstrings_be.h"
#include "platform/recorddelivery.h"
#include "results/unit1.h"
#include "shell/programend.h"
#include "shell/sessionsignals.h"
#include "shell/startup.h"
#include "shell/systemstart.h"
#include "shell/vornalyapplication.h"
#include "windowsystem/displayloss.h"

#include <optional>

int RunProgram(int& argc, char** argv, const std::function<void(ProgramScreens&)>& beforeLoop) {
    PrepareForSystem();
    std::optional<NoScreenGuard> guard(std::in_place, "vornaly");
    VornalyApplication app(argc, argv);
    guard.reset();
    InstallFontSubstitutions();
    BelarusianQtStrings strings;
    VornalyApplication::installTranslator(&strings);
    ProgramScreens screens = ProgramScreens::TitleShownFirst();
    // A results screen left open when the session ends still gets its block.
    SetOwedRecordsWriter([&screens] { screens.Form1()->WriteOwedProtocol(); });
    const SessionSignals sessionSignals;
    WatchDisplayLoss(WriteOwedRecords);
    screens.ShowFirstScreen();
    if (beforeLoop)
        beforeLoop(screens);
    const int status = VornalyApplication::exec();
    SetOwedRecordsWriter({});
    // A record still on its way is written now or waits in the spool for the next start.
    FinishPendingRecords();
    return status;
}
