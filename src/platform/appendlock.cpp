#include "platform/appendlock.h"

#include "platform/lockfolder.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <optional>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Watches one lock name while waiting: reports the folder stale once the
// same one has been seen for the stale age on this computer's own clock
// (the server's and the computers' clocks need not agree).
class StaleWatch {
public:
    StaleWatch(QString path, std::chrono::milliseconds age) : m_path(std::move(path)), m_age(age) {}
    std::optional<LockEntry> staleLock(Clock::time_point now) {
        const LockEntry seen = LookAtLockEntry(m_path);
        if (seen != m_seen) {
            m_seen = seen;
            m_since = now;
            return std::nullopt;
        }
        if (seen.kind != LockEntry::Kind::Folder || now - m_since < m_age)
            return std::nullopt;
        return seen;
    }

private:
    QString m_path;
    std::chrono::milliseconds m_age;
    LockEntry m_seen;
    Clock::time_point m_since;
};

QString UniqueName(const QString& path) {
    return path + u'.' + QString::number(QRandomGenerator::system()->generate64(), 16);
}

// Renaming first frees the lock's name at once; removing a folder takes the
// server two steps, and a mkdir that meets the half-removed folder fails
// with an error that smbnetfs then repeats for seconds. A renamed folder
// that will not go is swept away by the next start.
void ReleaseLockFolder(const QString& path) {
    const QString away = UniqueName(path);
    if (!RenameLockFolder(path, away))
        return;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (RemoveLockFolder(away))
            return;
        std::this_thread::sleep_for(10ms);
    }
}

// Takes over a lock whose holder died, so that only one of the computers
// that judge it stale removes it, and never a new lock.
void BreakStaleLock(const QString& path, const LockEntry& stale) {
    const QString breaker = path + QStringLiteral(".break");
    if (MakeLockFolder(breaker) != LockFolderMade::Made)
        return;
    if (LookAtLockEntry(path) == stale)
        ReleaseLockFolder(path);
    ReleaseLockFolder(breaker);
}
} // namespace

AppendLock::AppendLock(const QString& target, const FileTimings& timings,
                       const std::atomic<bool>* giveUp)
    : m_path(target + QStringLiteral(".lock")) {
    const auto deadline = Clock::now() + timings.lockWait;
    StaleWatch watch(m_path, timings.staleAge);
    StaleWatch breakerWatch(m_path + QStringLiteral(".break"), timings.staleAge);
    auto nextLook = Clock::now();
    for (;;) {
        switch (MakeLockFolder(m_path)) {
        case LockFolderMade::Made:
            m_state = State::Held;
            return;
        case LockFolderMade::Refused:
            m_state = State::Refused;
            return;
        case LockFolderMade::Taken:
        case LockFolderMade::Failed:
            break;
        }
        const auto now = Clock::now();
        if (now >= deadline || (giveUp && giveUp->load())) {
            m_state = State::Busy;
            return;
        }
        if (now >= nextLook) {
            nextLook = now + 200ms;
            // A breaker left by a computer that died while breaking goes first.
            if (const auto staleBreaker = breakerWatch.staleLock(now))
                BreakStaleLock(m_path + QStringLiteral(".break"), *staleBreaker);
            if (const auto stale = watch.staleLock(now))
                BreakStaleLock(m_path, *stale);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(2000 + QRandomGenerator::system()->bounded(8000)));
    }
}

AppendLock::~AppendLock() {
    if (m_state == State::Held)
        ReleaseLockFolder(m_path);
}

void SweepLeftLockFolders(const QString& folder) {
    static const QRegularExpression renamed(QStringLiteral("\\.lock(\\.break)?\\.[0-9a-f]{1,16}$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (renamed.match(name).hasMatch())
            RemoveLockFolder(dir.filePath(name));
}
