#pragma once
// A run's test on one sample machine: a fresh working folder, the computer's
// name, the clock and the random seed pinned, and the run records put back
// afterwards.
#include <QDateTime>
#include <QDir>

#include "pinnedrun.h"
#include "testrun/testrun.h"

inline const QString SamplePupil = QStringLiteral("Пятроў Пётр (9a)");
inline const QString SampleHost = QStringLiteral("KLAS-07");
inline const QDateTime SampleMoment(QDate(2011, 3, 5), QTime(9, 5, 41));

class RunFixture : public PinnedRun {
public:
    explicit RunFixture(std::uint32_t seed = 1)
        : PinnedRun({.computerName = SampleHost, .localNow = SampleMoment, .randomSeed = seed}) {}

    QString path() const { return workingFolder(); }
    // The folder that holds the working directory and nothing else.
    QString parentPath() const { return scratchPath(); }
    // Files of the working directory, in name order.
    QStringList files() const {
        return QDir(workingFolder()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }
};

// The run as StartRun leaves it, with the score and clock a test needs.
inline void BeginRun(int score = 0, int timeLeft = TimeReserve) {
    TestRun = TestRunRecord{};
    ProtocolList.clear();
    TestRun.Finished = false;
    TestRun.PupilLine = SamplePupil;
    TestRun.GroupNumber = 1;
    TestRun.MaxReachable = FullScore;
    TestRun.Score = score;
    TestRun.TimeLeft = static_cast<std::uint16_t>(timeLeft);
}
