#include "platform/textfile.h"

#include "platform/appendlock.h"
#include "platform/cp1251.h"
#include "platform/filesystemkind.h"

#include <QFile>

FileResult AppendLines(const QString& fileName, const QStringList& lines) {
    QByteArray block;
    for (const QString& line : lines) {
        block += ToCp1251(line);
        block += "\r\n";
    }
    if (IsOnSharedFileSystem(fileName))
        return AppendToSharedFile(fileName, block);
    QFile file(fileName);
    // Open for appending; when that fails (no such file yet), create it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly |
                   QIODevice::Unbuffered) &&
        !file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        return FileResult::CannotOpen;
    }
    const qint64 written = file.write(block);
    const bool flushed = file.flush();
    file.close();
    if (written != block.size() || !flushed || file.error() != QFileDevice::NoError)
        return FileResult::WriteFailed;
    return FileResult::Ok;
}
