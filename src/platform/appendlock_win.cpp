#include "platform/appendlock.h"

#include "platform/winhandle.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The same lock as on Linux, made of the Windows calls: a folder made with
// CreateDirectory, which the file server refuses a second time.
namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What the server says about a lock folder; a new lock has new times.
struct Identity {
    unsigned long long written, created;
    bool operator==(const Identity&) const = default;
};

unsigned long long Ticks(const FILETIME& time) {
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

std::optional<Identity> IdentityOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info))
        return std::nullopt;
    return Identity{Ticks(info.ftLastWriteTime), Ticks(info.ftCreationTime)};
}

// Watches one lock folder while waiting: reports it stale once the same lock
// has been seen for StaleAge on this computer's own clock.
class StaleWatch {
public:
    explicit StaleWatch(std::wstring path) : m_path(std::move(path)) {}
    std::optional<Identity> staleLock(Clock::time_point now) {
        const auto seen = IdentityOf(m_path);
        if (!seen || seen != m_identity) {
            m_identity = seen;
            m_since = now;
            return std::nullopt;
        }
        if (now - m_since < appendlock::StaleAge)
            return std::nullopt;
        return seen;
    }

private:
    std::wstring m_path;
    std::optional<Identity> m_identity;
    Clock::time_point m_since;
};

std::wstring UniqueName(const std::wstring& path) {
    return path + L'.' +
           QString::number(QRandomGenerator::system()->generate64(), 16).toStdWString();
}

bool RemoveFolder(const std::wstring& path) {
    RemoveDirectoryW(path.c_str());
    return !IdentityOf(path);
}

// Renamed lock folders still there after a few attempts; tried again before
// the next append.
std::mutex pendingMutex;
std::vector<std::wstring> pendingRemovals;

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
            RemoveDirectoryW(WidePath(folder.filePath(name)).c_str());
}

// Renamed first, which frees the lock's name at once, then removed.
void RemoveLockFolder(const std::wstring& path) {
    const std::wstring away = UniqueName(path);
    if (!MoveFileExW(path.c_str(), away.c_str(), 0) && !IdentityOf(away))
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
void BreakStaleLock(const std::wstring& path, const Identity& stale) {
    const std::wstring breaker = path + L".break";
    if (!CreateDirectoryW(breaker.c_str(), nullptr))
        return;
    if (IdentityOf(path) == stale)
        RemoveLockFolder(path);
    RemoveLockFolder(breaker);
}

// A folder being removed refuses a new one with "access denied" as well, so
// that answer counts as a refusal only while no lock folder is there.
bool FolderRefusesEntries(DWORD error, const std::wstring& lockPath) {
    switch (error) {
    case ERROR_ALREADY_EXISTS:
        return false;
    case ERROR_ACCESS_DENIED:
        return !IdentityOf(lockPath);
    case ERROR_PATH_NOT_FOUND:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
        return true;
    default:
        return false;
    }
}

// The block goes at the size the server gives, whole or taken back.
FileResult WriteAtServerEnd(const std::wstring& path, const QByteArray& block) {
    const WinHandle file(
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.isOpen())
        return NamesNoPlainFile(path) ? FileResult::NotPlainFile : FileResult::CannotOpen;
    if (!IsPlainFileHandle(file.get()))
        return FileResult::NotPlainFile;
    LARGE_INTEGER end{};
    if (!GetFileSizeEx(file.get(), &end) || !SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN))
        return FileResult::CannotOpen;
    DWORD written = 0;
    bool whole = WriteFile(file.get(), block.constData(), DWORD(block.size()), &written, nullptr) &&
                 written == DWORD(block.size());
    if (whole && !Flushed(file.get()))
        whole = false;
    if (!whole && written > 0 && SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) &&
        SetEndOfFile(file.get()))
        Flushed(file.get());
    return whole ? FileResult::Ok : FileResult::WriteFailed;
}

std::wstring LockPath(const QString& target) {
    return WidePath(target) + L".lock";
}
} // namespace

AppendLock::AppendLock(const QString& target) : m_path(target.toUtf8()) {
    const std::wstring path = LockPath(target);
    const auto deadline = Clock::now() + appendlock::WaitBound;
    StaleWatch watch(path), breakerWatch(path + L".break");
    auto nextLook = Clock::now();
    for (;;) {
        if (CreateDirectoryW(path.c_str(), nullptr)) {
            m_state = State::Held;
            return;
        }
        if (FolderRefusesEntries(GetLastError(), path)) {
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
                BreakStaleLock(path, *stale);
            else if (const auto staleBreaker = breakerWatch.staleLock(now))
                BreakStaleLock(path + L".break", *staleBreaker);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(2000 + QRandomGenerator::system()->bounded(8000)));
    }
}

AppendLock::~AppendLock() {
    if (m_state == State::Held)
        RemoveLockFolder(LockPath(QString::fromUtf8(m_path)));
}

FileResult AppendToSharedFile(const QString& fileName, const QByteArray& block) {
    SweepLeftLockFolders(fileName);
    RemovePendingFolders();
    const AppendLock lock(fileName);
    if (lock.state() == AppendLock::State::Busy)
        return FileResult::WriteFailed;
    // A folder that takes no lock takes no lock from any computer: the block
    // is still written, as it would be without the lock.
    return WriteAtServerEnd(WidePath(fileName), block);
}
