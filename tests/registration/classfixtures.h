#pragma once
// Class list files for the tests, written as the school's files are:
// Windows-1251 with CR LF line ends.
#include "../support/cp1251lines.h"
#include "platform/cp1251.h"

#include <QFile>
#include <QStringList>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

// A file named by bytes that need not be UTF-8, as a Windows stick brings them
// (on Windows, bytes in the system's code page).
inline void WriteBytesByName(const QByteArray& path, const QByteArray& bytes) {
#ifdef _WIN32
    constexpr int Private = O_BINARY | O_NOINHERIT;
#else
    constexpr int Private = O_CLOEXEC;
#endif
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | Private, 0644);
    QVERIFY2(fd >= 0, path.constData());
    const bool whole = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    ::close(fd);
    QVERIFY(whole);
}
