#pragma once
// Text files as the program writes them: Windows-1251, CR LF, only ever
// appended to. Each call reports what happened instead of throwing.
#include <QString>
#include <QStringList>

enum class FileResult {
    Ok,          // every line written and flushed
    CannotOpen,  // the file could be neither opened for appending nor created
    WriteFailed, // opened, but the write or the flush failed (for example a full disk)
};

// Appends the lines, each ended by CR LF, with one write call, so that
// several processes appending to one file never interleave inside a block.
FileResult AppendLines(const QString& fileName, const QStringList& lines);
