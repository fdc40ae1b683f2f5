#include "platform/hostname.h"
#include "platform/localclock.h"
#include "platform/randomsource.h"
#include "platform/recorddelivery.h"
#include "testrun/mark.h"
#include "testrun/ports.h"
#include "testrun/resultsline.h"
#include "testrun/testrun.h"

namespace {
// A screen called from here may run a nested event loop (a message box), in
// which the clock can tick before Finished is set: never finish twice.
bool finishing = false;

// Counts the finished runs, so that what becomes of a run's results line is
// told only while the results screen still shows that run, never over the
// next pupil's.
int finishedRuns = 0;

struct FinishingGuard {
    FinishingGuard() { finishing = true; }
    ~FinishingGuard() { finishing = false; }
    FinishingGuard(const FinishingGuard&) = delete;
    FinishingGuard& operator=(const FinishingGuard&) = delete;
};
} // namespace

void FinishRun() {
    if (TestRun.Finished || finishing)
        return;
    const FinishingGuard guard;

    UpdateIndicators();

    TestRun.Mark = MarkForScore(TestRun.Score);
    if (ScoreDrawsBump(TestRun.Score) && Random(2) == 1)
        ++TestRun.Mark;

    const QString computerName = ComputerName();
    TestRun.Stamp = FormatStamp(LocalNow());

    const FinishedRun run{TestRun.PupilLine, TestRun.Stamp, TestRun.Score,
                          TimeReserve - TestRun.TimeLeft, TestRun.Mark};
    // Kept on the computer before the screen moves on, written into the file
    // by the delivery thread. Whatever keeps it out of the file (a busy or
    // absent share, a read-only folder, a link, a full disk) is told to the
    // pupil once the first attempt is over, if his results screen is still up.
    const int finished = ++finishedRuns;
    SubmitRecord(ResultsFileName(computerName), {ResultsLine(run)},
                 [finished](RecordOutcome outcome) {
                     if (finished != finishedRuns)
                         return;
                     if (outcome == RecordOutcome::Kept)
                         ResultsView().reportResultKept();
                     else if (outcome == RecordOutcome::Lost)
                         ResultsView().reportResultNotSaved();
                 });

    ResultsView().setResultText(ResultText(TestRun.PupilLine, TestRun.Mark));
    ProtocolList.append(SummaryLine(run, computerName));

    TestRun.Finished = true;
    TestScreenView().disableForFinishedRun();
    ResultsView().showResults();
}
