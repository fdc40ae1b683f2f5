// AskEarlyFinish: finishing a run before its end at the pupil's request.
#include "testrun/ports.h"
#include "testrun/runtexts.h"
#include "testrun/testrun.h"

void AskEarlyFinish() {
    const bool yes = TestScreenView().confirmEarlyFinish();
    // The clock keeps ticking while the box is open and may have finished the
    // run meanwhile: a late Yes must not finish it a second time.
    if (!yes || TestRun.Finished)
        return;
    ProtocolList.append(RunTexts::EarlyFinishLine());
    FinishRun();
}
