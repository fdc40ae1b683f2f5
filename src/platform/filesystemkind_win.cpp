/*
 * Judges the absolute path by its form first and asks Windows about the drive only when that
 * settles nothing.
 */
#include "platform/filesystemkind.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

bool IsOnSharedFileSystem(const QString& fileName) {
    const QString path = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    // \\server\share\..., also as \\?\UNC\server\share\...
    if (path.startsWith(QLatin1String("\\\\?\\UNC\\"), Qt::CaseInsensitive))
        return true;
    if (path.startsWith(QLatin1String("\\\\")) && !path.startsWith(QLatin1String("\\\\?\\")) &&
        !path.startsWith(QLatin1String("\\\\.\\")))
        return true;
    // A drive letter mapped to a share.
    const std::wstring root = path.left(3).toStdWString();
    // For "H:\klas\9a.kl" the root asked about is "H:\".
    return path.size() >= 3 && path[1] == u':' && GetDriveTypeW(root.c_str()) == DRIVE_REMOTE;
}
