#include "platform/appendlock.h"

#include "platform/lockfolder.h"

#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What this process saw of a lock name, and since when. Kept across the
// attempts of every record: the stale age (minutes) is far longer than one
// wait for the lock (seconds), so a dead computer's lock is taken over by a
// later attempt.
struct Sighting {
    LockEntry seen;
    Clock::time_point since;
};
std::mutex sightingsMutex;
QHash<QString, Sighting>& Sightings() {
    static QHash<QString, Sighting> sightings;
    return sightings;
}

// Reports the folder of a lock name stale once the same one has been seen
// for the stale age on this computer's own clock (the server's and the
// computers' clocks need not agree).
class StaleWatch {
public:
    StaleWatch(QString path, std::chrono::milliseconds age) : m_path(std::move(path)), m_age(age) {}
    std::optional<LockEntry> staleLock(Clock::time_point now) const {
        const LockEntry seen = LookAtLockEntry(m_path);
        const std::lock_guard guard(sightingsMutex);
        QHash<QString, Sighting>& sightings = Sightings();
        if (seen.kind == LockEntry::Kind::Missing) {
            sightings.remove(m_path);
            return std::nullopt;
        }
        const auto known = sightings.constFind(m_path);
        if (known == sightings.constEnd() || known->seen != seen) {
            sightings.insert(m_path, {seen, now});
            return std::nullopt;
        }
        if (seen.kind != LockEntry::Kind::Folder || now - known->since < m_age)
            return std::nullopt;
        return seen;
    }

private:
    QString m_path;
    std::chrono::milliseconds m_age;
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

// The folder as the server shows it right after this process made it; a
// folder that cannot be looked at is removed again (nobody else can hold it
// yet), and the lock counts as not had.
std::optional<LockEntry> IdentifyMadeFolder(const QString& path) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const LockEntry made = LookAtLockEntry(path);
        if (made.kind == LockEntry::Kind::Folder)
            return made;
        std::this_thread::sleep_for(10ms);
    }
    RemoveLockFolder(path);
    return std::nullopt;
}

// A look that finds nothing may be a passing failure of the client: looked
// at again before a holder concludes that its lock is gone.
LockEntry LookAgainIfMissing(const QString& path) {
    LockEntry seen = LookAtLockEntry(path);
    for (int attempt = 0; attempt < 2 && seen.kind == LockEntry::Kind::Missing; ++attempt) {
        std::this_thread::sleep_for(10ms);
        seen = LookAtLockEntry(path);
    }
    return seen;
}

// Takes over a lock whose holder died, so that only one of the computers
// that judge it stale removes it, and never a new lock.
void BreakStaleLock(const QString& path, const LockEntry& stale) {
    const QString breaker = path + QStringLiteral(".break");
    if (MakeLockFolder(breaker) != LockFolderMade::Made)
        return;
    const std::optional<LockEntry> breakerMade = IdentifyMadeFolder(breaker);
    if (!breakerMade)
        return;
    if (LookAtLockEntry(path) == stale)
        ReleaseLockFolder(path);
    if (LookAtLockEntry(breaker) == *breakerMade)
        ReleaseLockFolder(breaker);
}
} // namespace

// The lock folder this process made, as the server showed it after it was
// made or last touched: a folder that another computer made in its place
// after a takeover looks different (a new folder has new times). A keeper
// thread touches it now and then while it is held.
class HeldLockFolder {
public:
    HeldLockFolder(QString path, const LockEntry& made, std::chrono::milliseconds touchEvery)
        : m_path(std::move(path)), m_seen(made),
          m_keeper([this, touchEvery](std::stop_token stop) { keepFresh(stop, touchEvery); }) {}
    ~HeldLockFolder() {
        m_keeper.request_stop();
        m_keeper.join();
        const std::lock_guard guard(m_mutex);
        if (LookAgainIfMissing(m_path) == m_seen)
            ReleaseLockFolder(m_path);
    }
    HeldLockFolder(const HeldLockFolder&) = delete;
    HeldLockFolder& operator=(const HeldLockFolder&) = delete;

    bool isMine() const {
        const std::lock_guard guard(m_mutex);
        return LookAgainIfMissing(m_path) == m_seen;
    }

private:
    void keepFresh(const std::stop_token& stop, std::chrono::milliseconds touchEvery) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_stopped.wait_for(lock, stop, touchEvery, [] { return false; });
            if (stop.stop_requested())
                return;
            if (LookAtLockEntry(m_path) != m_seen || !TouchLockFolder(m_path))
                continue;
            const LockEntry touched = LookAtLockEntry(m_path);
            if (touched.kind == LockEntry::Kind::Folder)
                m_seen = touched;
        }
    }

    const QString m_path;
    mutable std::mutex m_mutex;
    LockEntry m_seen;
    std::condition_variable_any m_stopped;
    std::jthread m_keeper; // last: it starts once the rest is made
};

AppendLock::AppendLock(const QString& target, const FileTimings& timings,
                       const std::atomic<bool>* giveUp)
    : m_path(target + QStringLiteral(".lock")) {
    const auto deadline = Clock::now() + timings.lockWait;
    const StaleWatch watch(m_path, timings.staleAge);
    const StaleWatch breakerWatch(m_path + QStringLiteral(".break"), timings.staleAge);
    auto nextLook = Clock::now();
    for (;;) {
        switch (MakeLockFolder(m_path)) {
        case LockFolderMade::Made:
            if (const std::optional<LockEntry> made = IdentifyMadeFolder(m_path)) {
                // Touched several times within the stale age, so that a
                // touch the server delays or loses does not make it stale.
                m_held = std::make_unique<HeldLockFolder>(
                    m_path, *made, std::max<std::chrono::milliseconds>(timings.staleAge / 6, 10ms));
                m_state = State::Held;
                return;
            }
            break;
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

// Released only while it is still this process's lock (HeldLockFolder).
AppendLock::~AppendLock() = default;

bool AppendLock::stillHeld() const {
    return m_held && m_held->isMine();
}

void SweepLeftLockFolders(const QString& folder) {
    static const QRegularExpression renamed(QStringLiteral("\\.lock(\\.break)?\\.[0-9a-f]{1,16}$"));
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (renamed.match(name).hasMatch())
            RemoveLockFolder(dir.filePath(name));
}
