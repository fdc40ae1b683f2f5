#include "platform/plainfile.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

namespace {
// Paths as bytes are in the system's code page, as QFile::encodeName makes them.
std::wstring WidePath(const QByteArray& path) {
    return QFile::decodeName(path).toStdWString();
}

bool IsPlainFile(DWORD attributes) {
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}
} // namespace

bool OpenPlainFileForReading(QFile& file, const QByteArray& path) {
    // Shared for writing and deleting: another computer may append meanwhile.
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool plain = GetFileType(handle) == FILE_TYPE_DISK &&
                       GetFileInformationByHandle(handle, &info) &&
                       IsPlainFile(info.dwFileAttributes);
    if (!plain) {
        CloseHandle(handle);
        return false;
    }
    // Read through the very handle that was looked at.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        return false;
    }
    return true;
}

QList<QByteArray> PlainFileNames(const QByteArray& directory) {
    QList<QByteArray> names;
    const std::wstring pattern = WidePath(directory) + L"\\*";
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!IsPlainFile(entry.dwFileAttributes))
            continue;
        const QString name = QString::fromWCharArray(entry.cFileName);
        const QByteArray bytes = QFile::encodeName(name);
        // A name the code page cannot spell could never be opened by its bytes.
        if (QFile::decodeName(bytes) == name)
            names.append(bytes);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return names;
}
