#include "testrun/ports.h"
#include "testrun/testrun.h"

void UpdateIndicators() {
    if (TestScreenView)
        TestScreenView->showIndicators(TestRun.GroupNumber, TestRun.Score, TestRun.MaxReachable);
}
