#include "platform/plainfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OpenPlainFileForReading(QFile& file, const QByteArray& path) {
    // Without O_NONBLOCK, opening a named pipe waits until someone writes to it.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QList<QByteArray> PlainFileNames(const QByteArray& directory) {
    QList<QByteArray> names;
    DIR* const listing = ::opendir(directory.constData());
    if (listing == nullptr)
        return names;
    const int dirFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(listing);
    return names;
}
