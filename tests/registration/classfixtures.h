#pragma once
// Class list files for the tests, written as the school's files are:
// Windows-1251 with CR LF line ends.
#include "platform/cp1251.h"

#include <QFile>
#include <QStringList>
#include <QTest>

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline void WriteClassList(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToCp1251(line) + "\r\n";
    WriteBytes(path, bytes);
}
