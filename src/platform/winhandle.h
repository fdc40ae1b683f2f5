#pragma once
// Small helpers of the Windows file code.
#include <QDir>
#include <QString>

#include <windows.h>

#include <string>

// Closes the handle it owns.
class WinHandle {
public:
    explicit WinHandle(HANDLE handle) : m_handle(handle) {}
    ~WinHandle() {
        if (isOpen())
            CloseHandle(m_handle);
    }
    WinHandle(const WinHandle&) = delete;
    WinHandle& operator=(const WinHandle&) = delete;
    HANDLE get() const { return m_handle; }
    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }

private:
    HANDLE m_handle;
};

inline std::wstring WidePath(const QString& fileName) {
    return QDir::toNativeSeparators(fileName).toStdWString();
}

// What an append may write to: a file on a disk, not a folder, a device, a
// pipe or a link (reparse point) of any kind.
inline bool IsPlainFileHandle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           (info.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// A name that could not be opened because it is no plain file.
inline bool NamesNoPlainFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) != 0;
}

// A file system that cannot flush (some network ones) has done all it can
// once the write succeeded.
inline bool Flushed(HANDLE handle) {
    if (FlushFileBuffers(handle))
        return true;
    const DWORD error = GetLastError();
    return error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED;
}

inline constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
