/*
 * Turns lines into one block of bytes and appends it on the calling thread, which may wait there
 * for a shared folder's lock.
 */
#include "platform/textfile.h"

#include "platform/cp1251.h"
#include "platform/recordplaces.h"

namespace {
QString OneLine(const QString& line) {
    if (!line.contains(u'\r') && !line.contains(u'\n'))
        return line;
    QString joined = line;
    // A CR LF pair becomes two blanks, one for each character.
    joined.replace(u'\r', u' ').replace(u'\n', u' ');
    return joined;
}
} // namespace

QByteArray Cp1251Record(const QStringList& lines) {
    QByteArray block;
    for (const QString& line : lines) {
        block += ToCp1251(OneLine(line));
        block += "\r\n";
    }
    // An empty line still yields CR LF; an empty list yields no bytes.
    return block;
}

FileResult AppendLines(const QString& fileName, const QStringList& lines) {
    AppendRules rules;
    rules.shared = IsSharedFolderOf(fileName);
    rules.timings = CurrentFileTimings();
    return AppendRecord(fileName, Cp1251Record(lines), rules);
}
