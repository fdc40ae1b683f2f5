#pragma once
// A clean run environment for one test: fresh records, an empty protocol, a
// pinned seed and clock, and a scratch working directory for any file that
// finishing a run writes.
#include "pinnedrun.h"
#include "testrun/testrun.h"

struct RunEnvironment : PinnedRun {
    explicit RunEnvironment(std::uint32_t seed = 1)
        : PinnedRun({.computerName = QStringLiteral("klas-7"),
                     .localNow = QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)),
                     .randomSeed = seed}) {}
};

// The stage of the task on screen, told by the stage its generator set next.
inline int StageOnScreen() {
    switch (TestRun.GroupNumber * 10 + TestRun.Stage) {
    case 13:
    case 23:
    case 33:
        return 0;
    case 15:
    case 35:
        return 3;
    case 37:
        return 5;
    case 10:
        return 5;
    case 20:
        return 3;
    case 30:
        return 7;
    default:
        return -1;
    }
}
