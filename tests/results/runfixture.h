#pragma once
// A fresh working directory with the clock, the computer's name and the
// random seed pinned, and the run records put back afterwards.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../support/testfiles.h"
#include "platform/hostname.h"
#include "platform/localclock.h"
#include "platform/randomsource.h"
#include "testrun/testrun.h"

inline const QString SamplePupil = QStringLiteral("Пятроў Пётр (9a)");
inline const QString SampleHost = QStringLiteral("KLAS-07");
inline const QDateTime SampleMoment(QDate(2011, 3, 5), QTime(9, 5, 41));

class RunFixture {
public:
    RunFixture() : m_previous(QDir::currentPath()), m_dir(m_scratch.filePath("work")) {
        QDir().mkpath(m_dir);
        QDir::setCurrent(m_dir);
        OverrideComputerName(SampleHost);
        OverrideLocalNow(SampleMoment);
        PinRandomSeed(1);
        ResetRecords();
    }
    ~RunFixture() {
        QDir::setCurrent(m_previous);
        OverrideComputerName(std::nullopt);
        OverrideLocalNow(std::nullopt);
        UnpinRandomSeed();
        ResetRecords();
    }
    RunFixture(const RunFixture&) = delete;
    RunFixture& operator=(const RunFixture&) = delete;

    QString path() const { return m_dir; }
    // The folder that holds the working directory and nothing else: its own,
    // unlike the shared temporary folder, which other programs fill meanwhile.
    QString parentPath() const { return m_scratch.path(); }
    // Files of the working directory, in name order.
    QStringList files() const {
        return QDir(m_dir).entryList(QDir::Files | QDir::System | QDir::Hidden);
    }

    static void ResetRecords() {
        TestRun = TestRunRecord{};
        ProtocolList.clear();
    }

private:
    QString m_previous;
    QTemporaryDir m_scratch;
    QString m_dir;
};

// The run as StartRun leaves it, with the score and clock a test needs.
inline void BeginRun(int score = 0, int timeLeft = TimeReserve) {
    RunFixture::ResetRecords();
    TestRun.Finished = false;
    TestRun.PupilLine = SamplePupil;
    TestRun.GroupNumber = 1;
    TestRun.MaxReachable = FullScore;
    TestRun.Score = score;
    TestRun.TimeLeft = static_cast<std::uint16_t>(timeLeft);
}

inline QByteArray ReadFixture(const QString& name) {
    return ReadFileBytes(QStringLiteral(RESULTS_FIXTURE_DIR "/") + name);
}

// Points `linkName` at the full device, so that opening works and writing fails.
inline bool LinkToFullDevice(const QString& linkName) {
    return QFile::exists("/dev/full") && QFile::link("/dev/full", linkName);
}
