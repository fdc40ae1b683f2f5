/*
 * Asks stat, which follows links, so a link gives its target's size.
 */
#include "platform/filesize.h"

#include <sys/stat.h>

qint64 FileSizeOf(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 ? qint64(info.st_size) : 0;
}
