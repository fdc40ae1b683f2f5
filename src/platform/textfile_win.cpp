#include "platform/textfile.h"

#include "platform/appendlock.h"
#include "platform/filesystemkind.h"
#include "platform/textblock.h"
#include "platform/winhandle.h"

namespace {
struct OpenedFile {
    HANDLE handle = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
};

HANDLE Open(const std::wstring& path, DWORD access, DWORD disposition) {
    // A link is opened as itself, never followed, and then refused.
    return CreateFileW(path.c_str(), access, ShareAll, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// Append-only access: the system puts each write at the end of the file.
// Read access too, which the lock below needs and some servers' clients
// want for an append.
OpenedFile OpenForAppend(const std::wstring& path) {
    constexpr DWORD Access = FILE_READ_DATA | FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
    for (int attempt = 0; attempt < 3; ++attempt) {
        HANDLE handle = Open(path, Access, OPEN_EXISTING);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_NOT_FOUND)
            return {handle, GetLastError()};
        handle = Open(path, Access, CREATE_NEW);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return {handle, GetLastError()};
    }
    return {INVALID_HANDLE_VALUE, ERROR_FILE_EXISTS};
}

// Cuts the file back to where it ended before the failed write; the
// append-only handle may not shorten it, so a second handle does.
void TakeBack(const std::wstring& path, HANDLE appended, DWORD written) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(appended, &size) || size.QuadPart < LONGLONG(written))
        return;
    const WinHandle writer(Open(path, GENERIC_WRITE, OPEN_EXISTING));
    if (!writer.isOpen())
        return;
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = size.QuadPart - written;
    if (SetFileInformationByHandle(writer.get(), FileEndOfFileInfo, &end, sizeof end))
        Flushed(writer.get());
}

// Appending programs take turns on one byte far beyond any end of file, which
// no reader ever touches: an append-only write alone is not whole under wine,
// which seeks to the end and writes in two steps. The system drops the lock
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

// The block reaches the file whole and flushed, or is taken back, so that
// the next block never joins a fragment.
FileResult AppendBlock(const QString& fileName, const QByteArray& block) {
    const std::wstring path = WidePath(fileName);
    const OpenedFile opened = OpenForAppend(path);
    if (opened.handle == INVALID_HANDLE_VALUE)
        return NamesNoPlainFile(path) ? FileResult::NotPlainFile : FileResult::CannotOpen;
    const WinHandle file(opened.handle);
    if (!IsPlainFileHandle(file.get()))
        return FileResult::NotPlainFile;
    const AppendTurn turn(file.get());
    DWORD written = 0;
    const bool wrote =
        WriteFile(file.get(), block.constData(), DWORD(block.size()), &written, nullptr) &&
        written == DWORD(block.size());
    if (wrote && Flushed(file.get()))
        return FileResult::Ok;
    if (written > 0)
        TakeBack(path, file.get(), written);
    return FileResult::WriteFailed;
}
} // namespace

FileResult AppendLines(const QString& fileName, const QStringList& lines) {
    const QByteArray block = Cp1251Block(lines);
    if (IsOnSharedFileSystem(fileName))
        return AppendToSharedFile(fileName, block);
    return AppendBlock(fileName, block);
}
