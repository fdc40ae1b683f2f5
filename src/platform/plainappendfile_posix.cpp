#include "platform/plainappendfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int OpenRetrying(const QByteArray& path, int flags) {
    int fd;
    do
        fd = ::open(path.constData(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// An open that failed because the name is no plain file: a link (never
// followed), a directory, a named pipe without a reader, a device.
bool IsNotPlainFileError(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV;
}

// Some network and user-space file systems cannot sync: once the write
// succeeded they have done all they can.
bool SyncUnsupported(int error) {
    return error == EINVAL || error == ENOTSUP || error == ENOSYS;
}

int Fd(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// A file made in a folder that other accounts write too (the pupils' group
// folder, mode 2775, or one for all, 1777) must take their records as well,
// whatever the umask of the account that made it: it gets the folder's group
// and the folder's write bits.
void ShareWithFolderAccounts(int fd, const QByteArray& path) {
    const QByteArray folderName =
        QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    struct stat folder {};
    struct stat file {};
    if (::stat(folderName.constData(), &folder) != 0 || ::fstat(fd, &file) != 0)
        return;
    const bool forAll = (folder.st_mode & S_IWOTH) != 0;
    if (!forAll && (folder.st_mode & S_IWGRP) == 0)
        return;
    // An account outside the folder's group cannot give the file to it; it
    // then stays the account's own.
    if (!forAll && file.st_gid != folder.st_gid && ::fchown(fd, uid_t(-1), folder.st_gid) != 0)
        return;
    ::fchmod(fd, forAll ? 0666 : 0664);
}
} // namespace

// Read-write, so that the tail can be compared, and because an SMB client
// (smbnetfs) refuses a write-only append; write-only where the account may
// not read. No following of a symbolic link, so that nothing is written
// outside the folder; non-blocking, so that a named pipe cannot hold the
// program. Exclusive creation never follows a dangling link either.
PlainAppendFile::PlainAppendFile(const QString& path, Placement placement)
    : m_placement(placement) {
    const QByteArray name = QFile::encodeName(path);
    const int append = placement == Placement::SystemEnd ? O_APPEND : 0;
    const int flags = O_RDWR | append | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = -1;
    bool created = false;
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        fd = OpenRetrying(name, flags);
        if (fd < 0 && errno == EACCES)
            fd = OpenRetrying(name, (flags & ~O_RDWR) | O_WRONLY);
        if (fd >= 0 || errno != ENOENT)
            break;
        fd = OpenRetrying(name, flags | O_CREAT | O_EXCL);
        created = fd >= 0;
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        m_opened = IsNotPlainFileError(errno) ? Opened::NotPlainFile : Opened::CannotOpen;
        return;
    }
    struct stat status {};
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const int mode = ::fcntl(fd, F_GETFL);
    if (!plain || mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) != 0) {
        ::close(fd);
        m_opened = plain ? Opened::CannotOpen : Opened::NotPlainFile;
        return;
    }
    if (created)
        ShareWithFolderAccounts(fd, name);
    m_handle = fd;
    m_opened = created ? Opened::Created : Opened::Existing;
}

PlainAppendFile::~PlainAppendFile() {
    if (m_handle >= 0)
        ::close(Fd(m_handle));
}

qint64 PlainAppendFile::size() const {
    if (m_handle < 0)
        return -1;
    // Asked of the server itself: the client's own idea of the size may be old.
    struct statx info {};
    const int sync = m_placement == Placement::ServerSize ? AT_STATX_FORCE_SYNC : 0;
    if (statx(Fd(m_handle), "", AT_EMPTY_PATH | sync, STATX_SIZE, &info) != 0)
        return -1;
    return static_cast<qint64>(info.stx_size);
}

QByteArray PlainAppendFile::read(qint64 offset, qint64 length) const {
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (m_handle >= 0 && done < length) {
        const ssize_t n =
            ::pread(Fd(m_handle), bytes.data() + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

PlainAppendFile::Written PlainAppendFile::write(const QByteArray& block, qint64 serverSize) {
    Written written;
    if (m_handle < 0)
        return written;
    const int fd = Fd(m_handle);
    if (m_placement == Placement::SystemEnd) {
        // One write call: processes of this computer appending to one file
        // never interleave inside a block.
        ssize_t n;
        do
            n = ::write(fd, block.constData(), size_t(block.size()));
        while (n < 0 && errno == EINTR);
        if (n > 0) {
            // With O_APPEND the offset is now the end of what this call wrote.
            const off_t end = ::lseek(fd, 0, SEEK_CUR);
            written = {qint64(end) - n, qint64(n)};
        }
        return written;
    }
    written.start = serverSize;
    if (written.start < 0)
        return written;
    while (written.length < block.size()) {
        const ssize_t n =
            ::pwrite(fd, block.constData() + written.length, size_t(block.size() - written.length),
                     off_t(written.start + written.length));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written.length += n;
    }
    return written;
}

bool PlainAppendFile::sync() {
    return m_handle >= 0 && (::fdatasync(Fd(m_handle)) == 0 || SyncUnsupported(errno));
}

bool PlainAppendFile::truncate(qint64 size) {
    return m_handle >= 0 && ::ftruncate(Fd(m_handle), off_t(size)) == 0;
}

bool PlainAppendFile::close() {
    if (m_handle < 0)
        return false;
    const int fd = Fd(m_handle);
    m_handle = -1;
    return ::close(fd) == 0;
}

bool SyncFolderOf(const QString& fileName) {
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = OpenRetrying(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || SyncUnsupported(errno);
    ::close(fd);
    return synced;
}
