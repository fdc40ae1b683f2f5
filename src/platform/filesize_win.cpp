/*
 * Reads the size from the attributes and joins its 32-bit halves: high 1 with low 0 gives
 * 4294967296.
 */
#include "platform/filesize.h"

#include <QFile>

#include <windows.h>

qint64 FileSizeOf(const QByteArray& path) {
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(QFile::decodeName(path).toStdWString().c_str(), GetFileExInfoStandard,
                              &info))
        return 0;
    return (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}
