#pragma once
// What the program's two append paths (local disk and shared folder) make of
// the system's answers, so that both judge a file and a sync alike.
#include <cerrno>
#include <unistd.h>

// An open that failed because the name is no plain file: a link (never
// followed), a directory, a named pipe without a reader, a device.
inline bool IsNotPlainFileError(int error) {
    return error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV;
}

// A file system that cannot sync (some network and user-space ones) has
// done all it can once the write succeeded.
inline bool SyncUnsupported(int error) {
    return error == EINVAL || error == ENOTSUP || error == ENOSYS;
}

inline bool SyncData(int fd) {
    return ::fdatasync(fd) == 0 || SyncUnsupported(errno);
}
