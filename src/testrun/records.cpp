#include "testrun/ports.h"
#include "testrun/testrun.h"

TaskContentRecord TaskContent;
TestRunRecord TestRun;
QStringList ProtocolList;

TestScreenPort* TestScreenView = nullptr;
ResultsPort* ResultsView = nullptr;
