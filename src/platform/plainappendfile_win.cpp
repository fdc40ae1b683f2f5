#include "platform/plainappendfile.h"

#include "platform/winhandle.h"

namespace {
HANDLE Handle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The byte the program's writers take turns on, far beyond any end of file,
// which no reader ever touches. An append alone is not whole under wine,
// which seeks to the end and writes in two steps; the system drops the lock
// with the handle, also of a program that dies holding it.
class AppendTurn {
public:
    explicit AppendTurn(HANDLE file) : m_file(file) {
        m_place.OffsetHigh = 0x40000000;
        m_held = LockFileEx(m_file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &m_place) != 0;
    }
    ~AppendTurn() {
        if (m_held)
            UnlockFileEx(m_file, 0, 1, 0, &m_place);
    }
    AppendTurn(const AppendTurn&) = delete;
    AppendTurn& operator=(const AppendTurn&) = delete;

private:
    HANDLE m_file;
    OVERLAPPED m_place{};
    bool m_held = false;
};

HANDLE OpenHandle(const std::wstring& path, DWORD disposition) {
    // A link is opened as itself, never followed, and then refused.
    return CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}
} // namespace

PlainAppendFile::PlainAppendFile(const QString& path, Placement placement)
    : m_placement(placement) {
    const std::wstring name = WidePath(path);
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool created = false;
    for (int attempt = 0; attempt < 3 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        handle = OpenHandle(name, OPEN_EXISTING);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_NOT_FOUND)
            break;
        handle = OpenHandle(name, CREATE_NEW);
        created = handle != INVALID_HANDLE_VALUE;
        if (!created && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (handle == INVALID_HANDLE_VALUE) {
        m_opened = NamesNoPlainFile(name) ? Opened::NotPlainFile : Opened::CannotOpen;
        return;
    }
    if (!IsPlainFileHandle(handle)) {
        CloseHandle(handle);
        m_opened = Opened::NotPlainFile;
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(handle);
    m_opened = created ? Opened::Created : Opened::Existing;
}

PlainAppendFile::~PlainAppendFile() {
    if (m_handle != -1)
        CloseHandle(Handle(m_handle));
}

qint64 PlainAppendFile::size() const {
    LARGE_INTEGER size{};
    if (m_handle == -1 || !GetFileSizeEx(Handle(m_handle), &size))
        return -1;
    return size.QuadPart;
}

QByteArray PlainAppendFile::read(qint64 offset, qint64 length) const {
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (m_handle != -1 && done < length) {
        OVERLAPPED at{};
        at.Offset = DWORD(offset + done);
        at.OffsetHigh = DWORD((offset + done) >> 32);
        DWORD n = 0;
        if (!ReadFile(Handle(m_handle), bytes.data() + done, DWORD(length - done), &n, &at) ||
            n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

PlainAppendFile::Written PlainAppendFile::write(const QByteArray& block, qint64 serverSize) {
    Written written;
    if (m_handle == -1)
        return written;
    const HANDLE file = Handle(m_handle);
    const AppendTurn turn(file);
    // SystemEnd: the end as the system knows it at the write itself (the
    // offset that means "the end of the file"); ServerSize: the size read
    // under the shared folder's lock.
    OVERLAPPED at{};
    if (m_placement == Placement::SystemEnd) {
        at.Offset = at.OffsetHigh = 0xFFFFFFFF;
    } else {
        if (serverSize < 0)
            return written;
        at.Offset = DWORD(serverSize);
        at.OffsetHigh = DWORD(serverSize >> 32);
    }
    DWORD n = 0;
    WriteFile(file, block.constData(), DWORD(block.size()), &n, &at);
    if (n > 0) {
        const qint64 end = size();
        written = {end - qint64(n), qint64(n)};
    }
    return written;
}

bool PlainAppendFile::sync() {
    return m_handle != -1 && Flushed(Handle(m_handle));
}

bool PlainAppendFile::truncate(qint64 size) {
    if (m_handle == -1)
        return false;
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = size;
    return SetFileInformationByHandle(Handle(m_handle), FileEndOfFileInfo, &end, sizeof end);
}

bool PlainAppendFile::close() {
    if (m_handle == -1)
        return false;
    const HANDLE file = Handle(m_handle);
    m_handle = -1;
    return CloseHandle(file) != 0;
}

// NTFS and the servers' file systems journal their folders: there is no
// folder to sync on Windows.
bool SyncFolderOf(const QString&) {
    return true;
}
