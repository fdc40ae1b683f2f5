// Arbitrary bytes as a class list file, read in pieces of a size the first
// byte chooses: the reader never crashes, no line it returns holds CR, LF or
// Ctrl+Z, and the lines are those of a plain reading of the same rules over
// the whole file at once, whatever the pieces.
#include "platform/controlcharacters.h"
#include "platform/cp1251.h"
#include "registration/classlist.h"

#include <QBuffer>
#include <QList>
#include <QStringDecoder>
#include <cstdlib>

namespace {
constexpr QChar CtrlZ(26);

// The encoding told from the whole file: UTF-16 after its byte-order mark,
// UTF-8 when all of it is valid UTF-8, Windows-1251 otherwise.
QString Decoded(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes);
    if (bytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes);
    if (bytes.isValidUtf8())
        return QStringDecoder(QStringConverter::Utf8).decode(bytes);
    return FromCp1251(bytes);
}

// The rules read one character at a time: a line ends at LF (a CR before it
// belongs to the line end, a CR elsewhere is dropped), a Ctrl+Z starting a
// line ends the list, a Ctrl+Z inside a line skips to the line's end; other
// control characters become blanks, and a line blank after that is left out.
QStringList ReferenceLines(const QString& text) {
    QStringList lines;
    QString current;
    const auto endLine = [&lines, &current] {
        current = BlankControlCharacters(current);
        if (!current.trimmed().isEmpty())
            lines.append(current);
        current.clear();
    };
    bool atLineStart = true;
    bool skipping = false;
    for (const QChar c : text) {
        if (atLineStart && c == CtrlZ)
            return lines;
        atLineStart = false;
        if (c == u'\n') {
            endLine();
            atLineStart = true;
            skipping = false;
        } else if (c == CtrlZ) {
            skipping = true;
        } else if (c != u'\r' && !skipping) {
            current.append(c);
        }
    }
    if (!atLineStart)
        endLine(); // the last line needs no line end
    return lines;
}

void Check(bool holds) {
    if (!holds)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const qint64 pieceSize = 1 + data[0] % 16;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QStringList expected = ReferenceLines(Decoded(bytes));

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const ClassListReading read = ReadClassListFrom(buffer, QStringLiteral("9a.kl"), pieceSize);
    Check(read.Result == ClassListResult::Ok);
    const ClassListText& lines = read.Lines;
    Check(lines.size() == expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.lineAt(i);
        Check(!line.contains(u'\n') && !line.contains(u'\r') && !line.contains(CtrlZ));
        Check(line == expected.at(i));
    }
    // The whole file in one piece reads the same, and so does the list the
    // screen fills from it.
    Check(ClassListLines(bytes).toStringList() == expected);
    Check(lines.toStringList() == expected);
    return 0;
}
