#include "platform/textfile.h"

#include "platform/appendlock.h"
#include "platform/fileerrors.h"
#include "platform/filesystemkind.h"
#include "platform/textblock.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

int OpenRetrying(const QByteArray& path, int flags) {
    int fd;
    do
        fd = ::open(path.constData(), flags, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

struct OpenedFile {
    int fd = -1;
    bool created = false;
};

// Read-write because the client of the school shares refuses a write-only
// append (a file the account may write but not read is still opened
// write-only); no following of a symbolic link, so that nothing is written
// outside the folder; non-blocking, so that a named pipe cannot hold the program.
OpenedFile OpenForAppend(const QByteArray& path) {
    constexpr int Flags = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = OpenRetrying(path, Flags);
        if (fd < 0 && errno == EACCES)
            fd = OpenRetrying(path, (Flags & ~O_RDWR) | O_WRONLY);
        if (fd >= 0 || errno != ENOENT)
            return {fd, false};
        // Exclusive creation never follows a dangling link either.
        const int created = OpenRetrying(path, Flags | O_CREAT | O_EXCL);
        if (created >= 0 || errno != EEXIST)
            return {created, created >= 0};
    }
    return {};
}

bool SyncFolderOf(const QString& fileName) {
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).path());
    const Descriptor dir(OpenRetrying(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.isOpen() && (::fsync(dir.get()) == 0 || SyncUnsupported(errno));
}

// The block reaches the file whole and synced, or the file is cut back to
// where it ended before, so that the next block never joins a fragment.
FileResult WriteWholeOrTakeBack(int fd, const QByteArray& block) {
    ssize_t written;
    do
        written = ::write(fd, block.constData(), static_cast<size_t>(block.size()));
    while (written < 0 && errno == EINTR);
    if (written == block.size() && SyncData(fd))
        return FileResult::Ok;
    if (written > 0) {
        // With O_APPEND the offset is now the end of what this call wrote.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (end >= written && ::ftruncate(fd, end - written) == 0)
            SyncData(fd);
    }
    return FileResult::WriteFailed;
}

// Opens, checks, writes and syncs, and closes: the one step that touches the file.
FileResult AppendBlock(const QString& fileName, const QByteArray& block) {
    const OpenedFile opened = OpenForAppend(QFile::encodeName(fileName));
    if (opened.fd < 0)
        return IsNotPlainFileError(errno) ? FileResult::NotPlainFile : FileResult::CannotOpen;
    const Descriptor file(opened.fd);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return FileResult::CannotOpen;
    if (!S_ISREG(status.st_mode))
        return FileResult::NotPlainFile;
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return FileResult::CannotOpen;
    const FileResult result = WriteWholeOrTakeBack(file.get(), block);
    if (result == FileResult::Ok && opened.created && !SyncFolderOf(fileName))
        return FileResult::WriteFailed;
    return result;
}
} // namespace

FileResult AppendLines(const QString& fileName, const QStringList& lines) {
    const QByteArray block = Cp1251Block(lines);
    if (IsOnSharedFileSystem(fileName))
        return AppendToSharedFile(fileName, block);
    return AppendBlock(fileName, block);
}
