#pragma once
// Files that come from outside the program (class lists, the background
// picture), found and opened by the bytes of their names, which need not be
// UTF-8, and only when they are plain files: a named pipe or a device under
// such a name would hold the program in open() or never end.
#include <QByteArray>
#include <QFile>
#include <QList>

// Opens `path` for reading if it is a plain file (a symbolic link to one
// counts), without ever waiting for a writer; false for anything else.
bool OpenPlainFileForReading(QFile& file, const QByteArray& path);

// The names of the plain files in `directory` (symbolic links to plain files
// included), byte for byte as the file system holds them, in no order.
QList<QByteArray> PlainFileNames(const QByteArray& directory);

// What a folder entry is, by itself: a symbolic link is a link, whatever it
// points to.
enum class EntryKind { PlainFile, Folder, Link, Other };

struct FolderEntry {
    QByteArray name; // byte for byte as the file system holds it
    EntryKind kind = EntryKind::Other;
    qint64 size = 0; // of a plain file
};

// Every entry of `directory` but "." and "..", in no order, links not followed.
QList<FolderEntry> FolderEntries(const QByteArray& directory);

// Opens `path` for reading only if it is a plain file itself, never through
// a symbolic link, and without ever waiting for a writer.
bool OpenOwnPlainFileForReading(QFile& file, const QByteArray& path);
