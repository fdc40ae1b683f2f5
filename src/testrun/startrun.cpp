#include "platform/randomsource.h"
#include "testrun/leftrun.h"
#include "testrun/ports.h"
#include "testrun/runtexts.h"
#include "testrun/testrun.h"

// The test screen's activation: a fresh run for the pupil whose line the
// registration screen has put into the status label. Without a test screen
// the pupil line already in TestRun is kept.
void StartRun() {
    // A run left behind keeps its block, ahead of this one's: a finished one
    // whose results screen was left open, or one never finished.
    ResultsView().WriteProtocolLeftBehind();
    WriteLeftRun();
    ProtocolList.clear();
    TestRun.Finished = false;
    TestRun.TimeLeft = TimeReserve;
    TestScreenView().showTimeLeft(TestRun.TimeLeft);
    TestRun.GroupNumber = 1;
    TestRun.MaxReachable = FullScore;
    TestRun.Score = 0;
    TestRun.PupilLine = TestScreenView().statusText();
    TestScreenView().setStatusText(RunTexts::TestGoingOn() + u'\r' + TestRun.PupilLine);
    // The group and score bars need no reset of their own: NextTask below
    // shows group 1 and score 0 before the screen is painted again.
    TestRun.Stage = 0;
    for (int position = 1; position <= GroupCount; ++position)
        TestRun.GroupPlan[position] = static_cast<std::uint8_t>(position);
    TestScreenView().bringToFront();
    Randomize();
    NextTask();
}
