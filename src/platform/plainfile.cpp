/*
 * Opens files for reading and lists folders through POSIX calls, judging each name by what the
 * file system says it is. The two openers share one helper and differ only in the extra open flag;
 * the two listings walk a directory stream and ask about each entry relative to that open
 * directory. A folder that cannot be opened gives an empty list, just as an empty one does.
 */
#include "platform/plainfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool OpenPlain(QFile& file, const QByteArray& path, int extraFlags) {
    // Without O_NONBLOCK, opening a named pipe waits until someone writes to it.
    const int fd =
        ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags);
    if (fd < 0)
        return false;
    struct stat info {};
    // The type is asked of the open descriptor, not of the path, so a name that is replaced
    // meanwhile cannot slip past the check. On success the QFile owns the descriptor through
    // AutoCloseHandle; until then it has to be closed here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

bool OpenPlainFileForReading(QFile& file, const QByteArray& path) {
    return OpenPlain(file, path, 0);
}

bool OpenOwnPlainFileForReading(QFile& file, const QByteArray& path) {
    return OpenPlain(file, path, O_NOFOLLOW);
}

QList<QByteArray> PlainFileNames(const QByteArray& directory) {
    QList<QByteArray> names;
    DIR* const listing = ::opendir(directory.constData());
    if (listing == nullptr)
        return names;
    const int dirFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        // Flags of 0 follow a link, so a link to a plain file is kept, while a dangling one fails
        // the call and is left out.
        if (::fstatat(dirFd, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(listing);
    return names;
}

QList<FolderEntry> FolderEntries(const QByteArray& directory) {
    QList<FolderEntry> entries;
    DIR* const listing = ::opendir(directory.constData());
    if (listing == nullptr)
        return entries;
    const int dirFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat info {};
        // An entry that cannot be examined, for example because it was deleted during the walk,
        // stays in the list as Other with size 0.
        FolderEntry found{name, EntryKind::Other, 0};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISREG(info.st_mode))
                found = FolderEntry{name, EntryKind::PlainFile, qint64(info.st_size)};
            else if (S_ISDIR(info.st_mode))
                found.kind = EntryKind::Folder;
            else if (S_ISLNK(info.st_mode))
                found.kind = EntryKind::Link;
        }
        entries.append(found);
    }
    ::closedir(listing);
    return entries;
}
