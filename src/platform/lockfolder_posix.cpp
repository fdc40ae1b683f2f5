/*
 * Handles the lock folder with POSIX calls and Linux statx. The atomic mkdir decides who gets the
 * lock. LookAtLockEntry reads the folder's state: the rename consults it only after an error,
 * while the removal goes by it alone.
 */
#include "platform/lockfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

LockFolderMade MakeLockFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0777) == 0)
        return LockFolderMade::Made;
    switch (errno) {
    case EEXIST:
        return LockFolderMade::Taken;
    case ENOENT: // no such folder, or a passing failure of the client
        return QFileInfo(path).dir().exists() ? LockFolderMade::Failed : LockFolderMade::Refused;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
    case ENAMETOOLONG:
        return LockFolderMade::Refused;
    default: // smbnetfs answers EIO while a lock is being removed
        return LockFolderMade::Failed;
    }
}

LockEntry LookAtLockEntry(const QString& path) {
    struct statx info {};
    // The forced sync asks the server instead of using cached attributes; without following links,
    // a symlink to a folder counts as Other.
    if (statx(AT_FDCWD, QFile::encodeName(path).constData(),
              AT_STATX_FORCE_SYNC | AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MTIME | STATX_CTIME,
              &info) != 0)
        return {};
    return {S_ISDIR(info.stx_mode) ? LockEntry::Kind::Folder : LockEntry::Kind::Other,
            info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec, info.stx_ctime.tv_sec,
            info.stx_ctime.tv_nsec};
}

bool TouchLockFolder(const QString& path) {
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr,
                       AT_SYMLINK_NOFOLLOW) == 0;
}

bool RenameLockFolder(const QString& from, const QString& to) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    // Only the new name is checked, so `to` must be unused beforehand: a folder already there
    // would count as success.
    return LookAtLockEntry(to).kind == LockEntry::Kind::Folder;
}

// The result of rmdir is ignored: a folder that was already gone counts as removed, one that still
// has entries stays and gives false.
bool RemoveLockFolder(const QString& path) {
    ::rmdir(QFile::encodeName(path).constData());
    // smbnetfs, in the classroom tests, reported removals that left the folder behind.
    return LookAtLockEntry(path).kind == LockEntry::Kind::Missing;
}
