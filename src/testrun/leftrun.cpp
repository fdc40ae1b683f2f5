/*
 * Closes a run abandoned midway: it ends the run, moves the protocol lines gathered so far into
 * one block with a closing line, and submits that block for writing.
 */
#include "testrun/leftrun.h"

#include "platform/hostname.h"
#include "platform/localclock.h"
#include "platform/recorddelivery.h"
#include "testrun/ports.h"
#include "testrun/protocolfile.h"
#include "testrun/resultsline.h"
#include "testrun/testrun.h"

void WriteLeftRun() {
    if (TestRun.Finished)
        return;
    // Over now: a clock tick while a box below is open must not finish it.
    TestRun.Finished = true;
    const LeftRun run{TestRun.PupilLine, FormatStamp(LocalNow()), TestRun.Score,
                      TimeReserve - TestRun.TimeLeft};
    // A copy, because the closing line and the blank one belong to this block only and the shared
    // list is emptied before the block is submitted.
    QStringList lines = ProtocolList;
    lines << LeftUnfinishedLine(run, ComputerName()) << QStringLiteral(" ");
    ProtocolList.clear();
    SubmitRecord(ProtocolFileName, ProtocolBlock(lines), [](RecordOutcome outcome) {
        if (outcome == RecordOutcome::Kept)
            ResultsView().reportProtocolKept();
        else if (outcome == RecordOutcome::Lost)
            ResultsView().reportProtocolNotSaved();
    });
}
