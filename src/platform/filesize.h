#pragma once
#include <QByteArray>
#include <QtGlobal>

// The size of the file named by these bytes (plainfile.h), 0 when it cannot
// be asked.
qint64 FileSizeOf(const QByteArray& path);
