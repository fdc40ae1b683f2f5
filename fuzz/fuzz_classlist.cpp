// Arbitrary bytes as a class list file: the reader never crashes, no line it
// returns holds CR, LF or Ctrl+Z, there are never more lines than LF + 1,
// and the lines are those of a plain byte-by-byte reading of the same rules.
#include "platform/cp1251.h"
#include "registration/classlist.h"

#include <QList>
#include <cstdlib>

namespace {
constexpr char CtrlZ = 26;

// The rules read one byte at a time: a line ends at LF (a CR before it
// belongs to the line end, a CR elsewhere is dropped), a Ctrl+Z starting a
// line ends the list, a Ctrl+Z inside a line skips to the line's end.
QList<QByteArray> ReferenceLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    QByteArray current;
    bool atLineStart = true;
    bool skipping = false;
    for (const char byte : bytes) {
        if (atLineStart && byte == CtrlZ)
            return lines;
        atLineStart = false;
        if (byte == '\n') {
            lines.append(current);
            current.clear();
            atLineStart = true;
            skipping = false;
        } else if (byte == CtrlZ) {
            skipping = true;
        } else if (byte != '\r' && !skipping) {
            current.append(byte);
        }
    }
    if (!atLineStart)
        lines.append(current); // the last line needs no line end
    return lines;
}

void Check(bool holds) {
    if (!holds)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ClassListText lines = ClassListLines(bytes);
    const QList<QByteArray> expected = ReferenceLines(bytes);

    Check(lines.size() <= bytes.count('\n') + 1);
    Check(lines.size() == expected.size());
    QString joined;
    QString expectedJoined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.line(i);
        Check(!line.contains(u'\n') && !line.contains(u'\r') && !line.contains(QChar(CtrlZ)));
        Check(line == FromCp1251(expected.at(i)));
        joined += line;
        expectedJoined += FromCp1251(expected.at(i));
    }
    // The lines taken whole agree too, and with the list the screen fills from them.
    Check(joined == expectedJoined);
    const QStringList asList = lines.toStringList();
    Check(asList.size() == lines.size() && asList.join(QString()) == joined);
    return 0;
}
