#pragma once
// Whole files as bytes: what a test puts into a folder and what it reads back.
#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes; none when it is missing or cannot be read.
inline QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes as the whole file. A test whose files cannot be written proves
// nothing, so the test program ends there.
inline void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}
