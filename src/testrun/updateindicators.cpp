/*
 * Passes the run's group number, score and reachable maximum to the test screen.
 */
#include "testrun/ports.h"
#include "testrun/testrun.h"

void UpdateIndicators() {
    TestScreenView().showIndicators(TestRun.GroupNumber, TestRun.Score, TestRun.MaxReachable);
}
