#pragma once
// Windows-1251 lines, each ended by CR LF, as the program writes them: what a
// test expects in a results file or "Protokol".
#include <QByteArray>
#include <QStringList>

#include "platform/cp1251.h"
#include "testfiles.h"

inline QByteArray Cp1251Lines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToCp1251(line) + "\r\n";
    return bytes;
}

// A file of such lines, as a class list is kept.
inline void WriteCp1251Lines(const QString& path, const QStringList& lines) {
    WriteFileBytes(path, Cp1251Lines(lines));
}
