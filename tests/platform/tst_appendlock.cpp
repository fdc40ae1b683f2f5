// The lock of a shared folder between computers: taken over only from a
// holder that has been silent far longer than any write, and never written
// under or released by a holder it was taken from.
#include "platform/appendlock.h"
#include "platform/recordappend.h"

#include "outcomenames.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <optional>
#include <thread>

namespace {
using std::chrono::milliseconds;

AppendRules SharedRules(milliseconds lockWait, milliseconds staleAge) {
    AppendRules rules;
    rules.shared = true;
    rules.timings = FileTimings{.lockWait = lockWait, .staleAge = staleAge};
    return rules;
}
} // namespace

class AppendLockTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_target = m_dir->filePath(QStringLiteral("Protokol"));
    }

    // A computer that stalled until another took its lock over writes
    // nothing at the offset the new holder writes at, and leaves the new
    // holder's lock in place.
    void aHolderWhoseLockWasTakenWritesAndReleasesNothing() {
        WriteFileBytes(m_target, "earlier\r\n");
        AppendRules rules = SharedRules(milliseconds(2000), milliseconds(60000));
        QDir folder(m_dir->path());
        rules.beforeWrite = [&](qint64) {
            // What the other computer does once it judges this one dead.
            return folder.rename(QStringLiteral("Protokol.lock"),
                                 QStringLiteral("Protokol.lock.x")) &&
                   folder.mkdir(QStringLiteral("Protokol.lock"));
        };
        QCOMPARE(AppendRecord(m_target, "block\r\n", rules), FileResult::Busy);
        QCOMPARE(ReadFileBytes(m_target), QByteArray("earlier\r\n"));
        QVERIFY2(QFileInfo(folder.filePath(QStringLiteral("Protokol.lock"))).isDir(),
                 "the old holder released the new holder's lock");
    }

    // A live holder whose write lasts several stale ages keeps its lock
    // fresh: the other computer waits until it is released.
    void aLiveHolderKeepsItsLockThroughALongWrite() {
        const AppendRules rules = SharedRules(milliseconds(6000), milliseconds(600));
        std::optional<AppendLock> holder;
        holder.emplace(m_target, rules.timings);
        QCOMPARE(holder->lockState(), AppendLock::State::Held);
        QElapsedTimer clock;
        clock.start();
        std::atomic<qint64> writtenAt = -1;
        std::atomic<FileResult> otherResult = FileResult::CannotOpen;
        std::thread other([&] {
            otherResult = AppendRecord(m_target, "other\r\n", rules);
            writtenAt = clock.elapsed();
        });
        QThread::msleep(2500);
        const qint64 releasedAt = clock.elapsed();
        holder.reset();
        other.join();
        QCOMPARE(otherResult.load(), FileResult::Ok);
        QVERIFY2(writtenAt >= releasedAt,
                 qPrintable(QStringLiteral("the live lock was taken over: written at %1 ms, "
                                           "released at %2 ms")
                                .arg(writtenAt.load())
                                .arg(releasedAt)));
    }

    // A lock nobody changes (its holder was switched off) is taken over once
    // it has stayed the same for the stale age, also when the age spans
    // several attempts, each shorter than the age.
    void aDeadHoldersLockIsTakenOverAcrossAttempts() {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Protokol.lock")));
        const AppendRules rules = SharedRules(milliseconds(300), milliseconds(1500));
        QElapsedTimer clock;
        clock.start();
        FileResult result = FileResult::Busy;
        int attempts = 0;
        while (result == FileResult::Busy && clock.elapsed() < 8000) {
            result = AppendRecord(m_target, "block\r\n", rules);
            ++attempts;
            if (result == FileResult::Busy)
                QThread::msleep(200);
        }
        QCOMPARE(result, FileResult::Ok);
        QVERIFY2(clock.elapsed() >= 1500 && attempts > 1,
                 qPrintable(QStringLiteral("taken over after %1 ms, at attempt %2")
                                .arg(clock.elapsed())
                                .arg(attempts)));
        QCOMPARE(ReadFileBytes(m_target), QByteArray("block\r\n"));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("Protokol.lock"))));
    }

private:
    std::optional<QTemporaryDir> m_dir;
    QString m_target;
};

QTEST_GUILESS_MAIN(AppendLockTest)
#include "tst_appendlock.moc"
