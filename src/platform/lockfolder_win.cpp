/*
 * Handles the lock folder with Win32 calls and translates their error codes and file times into
 * the shared result types. CreateDirectoryW decides who gets the lock; LookAtLockEntry then
 * settles the cases where an error code or return value alone does not tell what is there.
 */
#include "platform/lockfolder.h"

#include "platform/winhandle.h"

#include <QFileInfo>

LockFolderMade MakeLockFolder(const QString& path) {
    const std::wstring name = WidePath(path);
    if (CreateDirectoryW(name.c_str(), nullptr))
        return LockFolderMade::Made;
    switch (GetLastError()) {
    case ERROR_ALREADY_EXISTS:
        return LockFolderMade::Taken;
    case ERROR_ACCESS_DENIED:
        // Also the answer while a lock folder is being removed.
        return LookAtLockEntry(path).kind == LockEntry::Kind::Missing ? LockFolderMade::Refused
                                                                      : LockFolderMade::Failed;
    case ERROR_PATH_NOT_FOUND:
        return QFileInfo(path).dir().exists() ? LockFolderMade::Failed : LockFolderMade::Refused;
    case ERROR_WRITE_PROTECT:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
        return LockFolderMade::Refused;
    default:
        return LockFolderMade::Failed;
    }
}

LockEntry LookAtLockEntry(const QString& path) {
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &info))
        return {};
    const auto ticks = [](const FILETIME& time) {
        // Widened before the shift, since shifting a 32-bit DWORD by 32 is undefined.
        return (static_cast<long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    // Windows keeps no change time: the creation time tells a new lock apart.
    const long long modified = ticks(info.ftLastWriteTime), created = ticks(info.ftCreationTime);
    // A junction or folder symlink carries the directory attribute too, so the reparse bit makes
    // it Other.
    const bool folder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                        (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    // One tick is 100 ns: 25000003 ticks become 2 s and 500000300 ns. The seconds count from 1601,
    // so they suit comparison with each other, not with Unix times.
    return {folder ? LockEntry::Kind::Folder : LockEntry::Kind::Other, modified / 10000000,
            modified % 10000000 * 100, created / 10000000, created % 10000000 * 100};
}

bool TouchLockFolder(const QString& path) {
    // A folder opens only with backup semantics; a link is not followed.
    const WinHandle folder(
        CreateFileW(WidePath(path).c_str(), FILE_WRITE_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!folder.isOpen())
        return false;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // The null arguments leave creation and access times alone, so a touch shows up only in the
    // modified time.
    return SetFileTime(folder.get(), nullptr, nullptr, &now) != 0;
}

bool RenameLockFolder(const QString& from, const QString& to) {
    // Without flags an existing `to` is not replaced and the call fails, yet the look below would
    // accept a folder there; `to` must be a fresh name.
    if (MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), 0))
        return true;
    return LookAtLockEntry(to).kind == LockEntry::Kind::Folder;
}

bool RemoveLockFolder(const QString& path) {
    RemoveDirectoryW(WidePath(path).c_str());
    return LookAtLockEntry(path).kind == LockEntry::Kind::Missing;
}
