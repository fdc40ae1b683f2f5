#pragma once
// Runs played through the program's own task bank and scoring, without a
// screen: the protocol block and results line each leaves, and every task
// as the task bank set it, to check the sheet against.
#include "../support/fakescreens.h"
#include "../support/pinnedrun.h"
#include "../testrun/answers.h"
#include "testrun/protocolfile.h"
#include "testrun/resultsline.h"

#include <QDateTime>

namespace PlayedRuns {

struct PlayedTask {
    TaskContentRecord content; // as the task bank set it, the order on screen included
    int group = 0;
};

struct PlayedRun {
    QStringList block; // separator and lines, as "Protokol" holds them
    QString resultsLine;
    QList<PlayedTask> tasks;
};

// One run of `pupil` on `computer`, finished at `moment`, with the draws of
// `seed`; the task numbered `wrongAt` (from 0; -1 for none) earns nothing,
// every other one is answered right.
inline PlayedRun Play(const QString& pupil, const QString& computer, const QDateTime& moment,
                      std::uint32_t seed, int wrongAt = -1) {
    PinnedRun machine({.computerName = computer, .localNow = moment, .randomSeed = seed});
    BoundFakes fakes;
    fakes.screen.status = pupil;
    StartRun();
    PlayedRun played;
    for (int task = 0; !TestRun.Finished; ++task) {
        played.tasks.append(PlayedTask{TaskContent, TestRun.GroupNumber});
        fakes.screen.answerToGive = task == wrongAt ? WrongAnswer() : RightAnswer();
        AcceptAnswer();
    }
    played.block = ProtocolBlock(ProtocolList + QStringList{QStringLiteral(" ")});
    played.resultsLine = ResultsLine(FinishedRun{TestRun.PupilLine, TestRun.Stamp, TestRun.Score,
                                                 TimeReserve - TestRun.TimeLeft, TestRun.Mark});
    return played;
}

} // namespace PlayedRuns
