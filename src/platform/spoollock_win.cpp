#include "platform/spoollock.h"

#include <QDir>

#include <windows.h>

// A byte range of the file "delivery.lock" in the spool, opened without
// following a reparse point; the file itself stays for the next holder.
SpoolLock::SpoolLock(const QString& folder) {
    const std::wstring name =
        QDir::toNativeSeparators(folder + QStringLiteral("/delivery.lock")).toStdWString();
    HANDLE file =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    OVERLAPPED at{};
    if (GetFileType(file) != FILE_TYPE_DISK ||
        !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        CloseHandle(file);
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
}

SpoolLock::~SpoolLock() {
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle)); // the lock goes with it
}
