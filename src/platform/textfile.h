#pragma once
// Text files as the program writes them: Windows-1251, CR LF, only ever
// appended to. Each call reports what happened instead of throwing.
#include <QString>
#include <QStringList>

enum class FileResult {
    Ok,           // every line written and synced to the disk
    CannotOpen,   // the file could be neither opened for appending nor created
    NotPlainFile, // a symbolic link, a directory, a named pipe or a device: never written
    WriteFailed,  // opened, but the lines could not be written whole and synced (for
                  // example a full disk); whatever part of them reached the file was taken back
};

// Appends the lines, each ended by CR LF (a CR or LF inside a line becomes a
// blank), with one write call, so that
// several processes appending to one file never interleave inside a block.
// Only a plain file is written, never through a symbolic link, and a file
// the call creates is synced into its folder as well. In a folder on a
// network or user-space file system the block is written under a lock that
// the file server enforces (platform/appendlock.h).
FileResult AppendLines(const QString& fileName, const QStringList& lines);
