#include "platform/appendlock.h"

#include "platform/fileerrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What the server says about a lock folder; a new lock has new times.
struct Identity {
    long long mtimeSec, mtimeNsec, ctimeSec, ctimeNsec;
    bool operator==(const Identity&) const = default;
};

// Asks the server itself, past the client's cache of attributes.
std::optional<Identity> IdentityOf(const QByteArray& path) {
    struct statx info {};
    if (statx(AT_FDCWD, path.constData(), AT_STATX_FORCE_SYNC | AT_SYMLINK_NOFOLLOW,
              STATX_MTIME | STATX_CTIME, &info) != 0)
        return std::nullopt;
    return Identity{info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec, info.stx_ctime.tv_sec,
                    info.stx_ctime.tv_nsec};
}

// Watches one lock folder while waiting: reports it stale once the same lock
// has been seen for StaleAge on this computer's own clock (the server's and
// the computers' clocks need not agree).
class StaleWatch {
public:
    explicit StaleWatch(QByteArray path) : m_path(std::move(path)) {}
    std::optional<Identity> staleLock(Clock::time_point now) {
        const auto seen = IdentityOf(m_path);
        if (!seen || seen != m_identity) {
            m_identity = seen;
            m_since = now;
            return std::nullopt;
        }
        if (now - m_since < AppendLockTimes::StaleAge)
            return std::nullopt;
        return seen;
    }

private:
    QByteArray m_path;
    std::optional<Identity> m_identity;
    Clock::time_point m_since;
};

QByteArray UniqueName(const QByteArray& path) {
    return path + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

// Removes an empty folder and asks the server whether it is gone: a removal
// that reports success has been seen to leave the folder behind.
bool RemoveFolder(const QByteArray& path) {
    ::rmdir(path.constData());
    return !IdentityOf(path);
}

// Renamed lock folders still there after a few attempts; tried again before
// the next append.
std::mutex pendingMutex;
std::vector<QByteArray> pendingRemovals;

void RemovePendingFolders() {
    const std::lock_guard guard(pendingMutex);
    std::erase_if(pendingRemovals, RemoveFolder);
}

// Once per folder and program run, the renamed lock folders that any computer
// left behind are swept away (a live lock never has a name of this form).
std::vector<QString> sweptFolders;

void SweepLeftLockFolders(const QString& fileName) {
    const QDir folder = QFileInfo(fileName).absoluteDir();
    {
        const std::lock_guard guard(pendingMutex);
        if (std::find(sweptFolders.begin(), sweptFolders.end(), folder.path()) !=
            sweptFolders.end())
            return;
        sweptFolders.push_back(folder.path());
    }
    static const QRegularExpression renamed(QStringLiteral("\\.lock(\\.break)?\\.[0-9a-f]{1,16}$"));
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (renamed.match(name).hasMatch())
            ::rmdir(QFile::encodeName(folder.filePath(name)).constData());
}

// Renaming first frees the lock's name at once; removing a folder takes the
// server two steps, and a mkdir that meets the half-removed folder fails with
// an error that this client then repeats for seconds.
void RemoveLockFolder(const QByteArray& path) {
    const QByteArray away = UniqueName(path);
    // A rename that reports failure has been seen to be done all the same.
    if (::rename(path.constData(), away.constData()) != 0 && !IdentityOf(away))
        return;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (RemoveFolder(away))
            return;
        std::this_thread::sleep_for(10ms);
    }
    const std::lock_guard guard(pendingMutex);
    pendingRemovals.push_back(away);
}

// Takes over a lock whose holder died, under a second lock, so that of two
// computers that judge it stale only one removes it, and never a new lock.
void BreakStaleLock(const QByteArray& path, const Identity& stale) {
    const QByteArray breaker = path + ".break";
    if (::mkdir(breaker.constData(), 0777) != 0)
        return;
    if (IdentityOf(path) == stale)
        RemoveLockFolder(path);
    RemoveLockFolder(breaker);
}

bool FolderRefusesEntries(int error, const QByteArray& lockPath) {
    if (error == ENOENT) // no such folder, or a passing failure of the client
        return !QFileInfo(QFile::decodeName(lockPath)).dir().exists();
    return error == EACCES || error == EPERM || error == EROFS || error == ENOTDIR ||
           error == ENAMETOOLONG;
}

// Opens the plain file for reading and writing, never following a link and
// never waiting on a FIFO; creates it when it does not exist.
int OpenPlainFile(const QByteArray& path) {
    constexpr int Flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.constData(), Flags);
    if (fd < 0 && errno == ENOENT)
        fd = ::open(path.constData(), Flags | O_CREAT, 0666);
    return fd;
}

// The client's own idea of the size may be old, and so is the offset it
// would append at: the block goes at the size the server gives.
FileResult WriteAtServerEnd(const QByteArray& path, const QByteArray& block) {
    const int fd = OpenPlainFile(path);
    if (fd < 0)
        return IsNotPlainFileError(errno) ? FileResult::NotPlainFile : FileResult::CannotOpen;
    struct statx info {};
    const bool asked =
        statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_SIZE, &info) == 0;
    if (!asked || !S_ISREG(info.stx_mode)) {
        ::close(fd);
        return asked ? FileResult::NotPlainFile : FileResult::CannotOpen;
    }
    const off_t end = static_cast<off_t>(info.stx_size);
    qsizetype done = 0;
    while (done < block.size()) {
        const ssize_t n = ::pwrite(fd, block.constData() + done, block.size() - done, end + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    bool whole = done == block.size();
    if (!whole && done > 0) {
        [[maybe_unused]] const int cut = ::ftruncate(fd, end); // no part of a block stays
    }
    if (whole && !SyncData(fd))
        whole = false;
    if (::close(fd) != 0)
        whole = false;
    return whole ? FileResult::Ok : FileResult::WriteFailed;
}
} // namespace

AppendLock::AppendLock(const QString& target) : m_path(QFile::encodeName(target) + ".lock") {
    const auto deadline = Clock::now() + AppendLockTimes::WaitBound;
    StaleWatch watch(m_path), breakerWatch(m_path + ".break");
    auto nextLook = Clock::now();
    for (;;) {
        if (::mkdir(m_path.constData(), 0777) == 0) {
            m_state = State::Held;
            return;
        }
        // EEXIST: held by another. Other failures may pass and are retried
        // (this client answers EIO while a lock is being removed).
        if (FolderRefusesEntries(errno, m_path)) {
            m_state = State::Refused;
            return;
        }
        const auto now = Clock::now();
        if (now >= deadline) {
            m_state = State::Busy;
            return;
        }
        if (now >= nextLook) {
            nextLook = now + 200ms;
            if (const auto stale = watch.staleLock(now))
                BreakStaleLock(m_path, *stale);
            else if (const auto staleBreaker = breakerWatch.staleLock(now))
                BreakStaleLock(m_path + ".break", *staleBreaker);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(2000 + QRandomGenerator::system()->bounded(8000)));
    }
}

AppendLock::~AppendLock() {
    if (m_state == State::Held)
        RemoveLockFolder(m_path);
}

FileResult AppendToSharedFile(const QString& fileName, const QByteArray& block) {
    SweepLeftLockFolders(fileName);
    RemovePendingFolders();
    const AppendLock lock(fileName);
    if (lock.lockState() == AppendLock::State::Busy)
        return FileResult::WriteFailed;
    // A folder that takes no lock takes no lock from any computer: the block
    // is still written, as it would be without the lock.
    return WriteAtServerEnd(QFile::encodeName(fileName), block);
}
