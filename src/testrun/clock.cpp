#include "testrun/ports.h"
#include "testrun/testrun.h"

// One tick of Timer1. The tick after the one that showed 0 finishes the run,
// so a run that runs out of time has used all 600 seconds.
void Timer1Timer() {
    if (TestRun.TimeLeft == 0 && !TestRun.Finished)
        FinishRun();
    if (TestRun.TimeLeft > 0 && !TestRun.Finished) {
        --TestRun.TimeLeft;
        TestScreenView().showTimeLeft(TestRun.TimeLeft);
    }
}
