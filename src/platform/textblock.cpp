#include "platform/textblock.h"

#include "platform/cp1251.h"

namespace {
// A line break inside a line would split it, or forge a line of its own.
QString OneLine(const QString& line) {
    if (!line.contains(u'\r') && !line.contains(u'\n'))
        return line;
    QString joined = line;
    joined.replace(u'\r', u' ').replace(u'\n', u' ');
    return joined;
}
} // namespace

QByteArray Cp1251Block(const QStringList& lines) {
    QByteArray block;
    for (const QString& line : lines) {
        block += ToCp1251(OneLine(line));
        block += "\r\n";
    }
    return block;
}
