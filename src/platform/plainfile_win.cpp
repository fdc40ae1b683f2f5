/*
 * Does the same opening and listing through the Win32 calls, turning byte names into wide ones on
 * the way in and back into bytes on the way out. Both openers go through one helper that checks
 * the opened handle before a QFile gets it, and both listings pass a lambda to one folder walk.
 * The openers report failure as false; a folder that cannot be searched gives an empty list.
 */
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

// Looks only at the directory and device bits, so a link to a file passes here; callers that must
// tell links apart test the reparse bit themselves.
bool IsPlainFile(DWORD attributes) {
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// ownOnly: a link (reparse point) is opened as itself and refused.
bool OpenPlain(QFile& file, const QByteArray& path, bool ownOnly) {
    // Shared for writing and deleting: another computer may append meanwhile.
    const HANDLE handle =
        CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | (ownOnly ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const DWORD refused = ownOnly ? FILE_ATTRIBUTE_REPARSE_POINT : 0;
    // The disk test comes first because a pipe or a console can be opened by name too, and the
    // attributes say nothing useful about those.
    const bool plain = GetFileType(handle) == FILE_TYPE_DISK &&
                       GetFileInformationByHandle(handle, &info) &&
                       IsPlainFile(info.dwFileAttributes) && (info.dwFileAttributes & refused) == 0;
    if (!plain) {
        CloseHandle(handle);
        return false;
    }
    // Read through the very handle that was looked at.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    // Ownership moves in steps: until the descriptor exists the raw handle must be closed, and
    // from then on the descriptor owns it, so a later failure calls only _close. Closing both
    // would close the handle twice.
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

// Calls `found` with every entry of the folder whose name the code page can
// spell (any other could never be opened by its bytes).
template <typename Found> void ForEachEntry(const QByteArray& directory, Found found) {
    // The search takes a pattern, not a folder: "C:\lists" becomes "C:\lists\*".
    const std::wstring pattern = WidePath(directory) + L"\\*";
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const QString name = QString::fromWCharArray(entry.cFileName);
        const QByteArray bytes = QFile::encodeName(name);
        // The name is turned into bytes and back: a character the code page lacks comes back as a
        // different one, the comparison fails and the entry is skipped.
        if (name != u"." && name != u".." && QFile::decodeName(bytes) == name)
            found(bytes, entry);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}
} // namespace

bool OpenPlainFileForReading(QFile& file, const QByteArray& path) {
    return OpenPlain(file, path, false);
}

bool OpenOwnPlainFileForReading(QFile& file, const QByteArray& path) {
    return OpenPlain(file, path, true);
}

QList<QByteArray> PlainFileNames(const QByteArray& directory) {
    QList<QByteArray> names;
    ForEachEntry(directory, [&names](const QByteArray& name, const WIN32_FIND_DATAW& entry) {
        if (IsPlainFile(entry.dwFileAttributes))
            names.append(name);
    });
    return names;
}

QList<FolderEntry> FolderEntries(const QByteArray& directory) {
    QList<FolderEntry> entries;
    ForEachEntry(directory, [&entries](const QByteArray& name, const WIN32_FIND_DATAW& entry) {
        const DWORD attributes = entry.dwFileAttributes;
        FolderEntry found{name, EntryKind::Other, 0};
        // The link test has to come first, since a link to a folder carries the directory bit as
        // well and would otherwise be reported as a Folder. The size of a plain file is put
        // together from two 32-bit halves: a high part of 1 and a low part of 5 give 4294967301
        // bytes.
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
            found.kind = EntryKind::Link;
        else if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            found.kind = EntryKind::Folder;
        else if (IsPlainFile(attributes))
            found = FolderEntry{name, EntryKind::PlainFile,
                                (qint64(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow};
        entries.append(found);
    });
    return entries;
}
