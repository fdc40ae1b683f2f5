#pragma once
// The one routine that appends a record (a block of whole lines) to a file
// of a working folder, on a local disk and on a shared folder alike.
#include "platform/filetimings.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

enum class FileResult {
    Ok,           // the record is in the file, whole and synced
    CannotOpen,   // the file could be neither opened for appending nor created
    NotPlainFile, // a symbolic link, a directory, a named pipe or a device: never written
    WriteFailed,  // opened, but the record could not be written whole and synced (a full
                  // disk, a read-only share, a server gone); any part that reached the
                  // file was taken back
    Busy,         // the shared folder's lock could not be had within the wait
};

struct AppendRules {
    // A folder that other computers write to (platform/filesystemkind.h): the
    // record goes under the folder's lock, at the size the server reports.
    bool shared = false;
    FileTimings timings;
    // Set by another thread to cut a wait for the lock short.
    const std::atomic<bool>* giveUp = nullptr;
    // A record that may already be in the file (its writer was stopped after
    // the write, before it could note that): the offset where that write
    // began, or -1 to look only at the file's tail.
    bool mayBeThere = false;
    qint64 earlierStart = -1;
    // Called with the offset the record is about to be written at, before
    // the write; false stops the append (nothing written).
    std::function<bool(qint64)> beforeWrite;
};

// Appends the block with one write, so that several processes of this
// computer never interleave inside a block; only to a plain file, never
// through a link; creates the file and syncs it into its folder when it is
// missing. A write whose sync or close fails is taken back. A record that
// `mayBeThere` and is found at its earlier start or at the file's tail is
// not written again.
FileResult AppendRecord(const QString& fileName, const QByteArray& block, const AppendRules& rules);
