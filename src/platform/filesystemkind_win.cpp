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

QByteArray FileSystemIdentity(const QString& folder) {
    const std::wstring path =
        QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()).toStdWString();
    wchar_t volume[MAX_PATH + 1] = {};
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES ||
        !GetVolumePathNameW(path.c_str(), volume, MAX_PATH))
        return {};
    // The volume's serial number and kind: a share's own, also when it is
    // mapped anew; a local folder under the same name has another.
    DWORD serial = 0;
    wchar_t kind[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(volume, nullptr, 0, &serial, nullptr, nullptr, kind, MAX_PATH))
        return {};
    return QByteArray::number(qulonglong(serial), 16) + ' ' +
           QString::fromWCharArray(kind).toUtf8() + ' ' + QString::fromWCharArray(volume).toUtf8();
}
