/*
 * Holds the run's shared records and the pointers to the bound screens. The pointers start at the
 * do-nothing ports and are never null, so the accessors return references without a check.
 */
#include "testrun/ports.h"
#include "testrun/testrun.h"

TaskContentRecord TaskContent;
TestRunRecord TestRun;
QStringList ProtocolList;

namespace {
TestScreenPort noTestScreen;
ResultsPort noResultsScreen;
TestScreenPort* testScreen = &noTestScreen;
ResultsPort* resultsScreen = &noResultsScreen;
} // namespace

TestScreenPort& TestScreenView() {
    return *testScreen;
}

ResultsPort& ResultsView() {
    return *resultsScreen;
}

void BindTestScreen(TestScreenPort* screen) {
    // Only the address is kept, so a screen must stay alive while it is bound.
    testScreen = screen ? screen : &noTestScreen;
}

void BindResultsScreen(ResultsPort* screen) {
    resultsScreen = screen ? screen : &noResultsScreen;
}
