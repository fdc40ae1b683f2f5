#pragma once
// The lowest layer of appending a record: one plain file, opened without
// following a link and without waiting on a named pipe, created when it is
// missing. Each operating system has its own implementation file; every rule
// about what to write and when to take it back lives above it, in the one
// append routine (recordappend.h).
#include <QByteArray>
#include <QString>

#include <cstdint>

class PlainAppendFile {
public:
    // Where a write goes.
    enum class Placement {
        SystemEnd,  // the system's own append: one computer, several processes
        ServerSize, // the size the file server reports now, past the client's cache
    };
    enum class Opened {
        Existing,
        Created,      // made by this open; its folder still has to be synced
        NotPlainFile, // a link, a directory, a named pipe, a device: never written
        CannotOpen,   // neither opened nor created
    };
    PlainAppendFile(const QString& path, Placement placement);
    ~PlainAppendFile(); // closes, if close() was not called
    PlainAppendFile(const PlainAppendFile&) = delete;
    PlainAppendFile& operator=(const PlainAppendFile&) = delete;

    Opened openResult() const { return m_opened; }
    bool isOpen() const { return m_opened == Opened::Existing || m_opened == Opened::Created; }
    // The size as the system (for ServerSize: the server) knows it now; -1 if unknown.
    qint64 size() const;
    // Up to `length` bytes from `offset`; fewer at the file's end or on an error.
    QByteArray read(qint64 offset, qint64 length) const;
    // Writes as much of the block as the system takes, at the placement's
    // end: for SystemEnd the end as the system knows it at the write itself,
    // for ServerSize `serverSize`, the size the caller read under the
    // shared folder's lock. `start` is where the first byte went, `length`
    // how many went.
    struct Written {
        qint64 start = -1;
        qint64 length = 0;
    };
    Written write(const QByteArray& block, qint64 serverSize = -1);
    // The data on the disk (a file system that cannot sync counts as done).
    bool sync();
    bool truncate(qint64 size);
    // False when the close reports an error: a network client may refuse the
    // data only now.
    bool close();

private:
    Placement m_placement;
    Opened m_opened = Opened::CannotOpen;
    std::intptr_t m_handle = -1;
};

// Syncs the folder that holds `fileName`, so that a file just created in it
// survives a power cut (a file system that cannot sync counts as done).
bool SyncFolderOf(const QString& fileName);
