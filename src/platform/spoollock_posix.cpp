#include "platform/spoollock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The spool's own folder is locked: a name in it could be taken by a folder
// or a named pipe, the folder itself cannot.
SpoolLock::SpoolLock(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_handle = fd;
}

SpoolLock::~SpoolLock() {
    if (m_handle != -1)
        ::close(static_cast<int>(m_handle)); // the lock goes with it
}
