#include "testrun/testrun.h"

// Placeholders, replaced by the run procedures as they are built.
void StartRun() {}
void NextTask() {}
void UpdateIndicators() {}
void Timer1Timer() {}
void AcceptAnswer() {}
