#include "testrun/testrun.h"

// Placeholders, replaced by the finishing procedures as they are built.
void FinishRun() { TestRun.Finished = true; }
void AskEarlyFinish() {}
