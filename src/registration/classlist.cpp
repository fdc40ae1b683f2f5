#include "registration/classlist.h"

#include "platform/cp1251.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr QChar CtrlZ(26);
constexpr qint64 ReadChunkSize = 1 << 20;
const QString ClassListSuffix = QStringLiteral(".kl");

// A line break inside a name would split the one results line of a run.
QString WithoutLineBreaks(QString text) {
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    return text;
}

} // namespace

QStringList ListClassFiles(const QDir& directory) {
    // Without QDir::Hidden and QDir::System, names beginning with "." and
    // sockets, pipes, devices and broken links are left out.
    QStringList names;
    const QStringList candidates = directory.entryList(QDir::Files, QDir::NoSort);
    for (const QString& name : candidates) {
        if (!name.startsWith(u'.') && name.endsWith(ClassListSuffix, Qt::CaseInsensitive))
            names.append(name);
    }
    // Names differing only in letter case can sit side by side on this file
    // system; the second comparison keeps their order fixed.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.compare(b, Qt::CaseSensitive) < 0;
    });
    return names;
}

ClassListText::ClassListText(QString text, QList<qsizetype> lineEnds)
    : m_text(std::move(text)), m_lineEnds(std::move(lineEnds)) {}

QStringView ClassListText::line(qsizetype index) const {
    const qsizetype start = index == 0 ? 0 : m_lineEnds.at(index - 1);
    return QStringView(m_text).sliced(start, m_lineEnds.at(index) - start);
}

QStringList ClassListText::toStringList() const {
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(line(i).toString());
    return lines;
}

ClassListText ClassListLines(const QByteArray& bytes) {
    // Windows-1251 is one byte a character with ASCII below 128, so the line
    // structure reads the same in the decoded text as in the bytes.
    QString text = FromCp1251(bytes);
    // The lines' texts are moved down over the line ends and dropped
    // characters, in place: the result is never longer than the file.
    QChar* const chars = text.data();
    const qsizetype size = text.size();
    qsizetype kept = 0;
    QList<qsizetype> lineEnds;
    for (qsizetype start = 0; start < size && chars[start] != CtrlZ;) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = size; // the last line needs no line end
        for (qsizetype i = start; i < end; ++i) {
            if (chars[i] == CtrlZ)
                break;             // the rest of the physical line is skipped
            if (chars[i] != u'\r') // before LF part of the line end; elsewhere dropped
                chars[kept++] = chars[i];
        }
        lineEnds.append(kept);
        start = end + 1;
    }
    text.truncate(kept);
    text.squeeze();
    return ClassListText(std::move(text), std::move(lineEnds));
}

ClassListReading ReadClassListFrom(QIODevice& device, const QString& fileName) {
    ClassListReading reading;
    reading.Result = ClassListResult::Ok;
    reading.FileName = fileName;
    QByteArray bytes;
    if (!device.isSequential() && device.size() > 0)
        bytes.reserve(device.size());
    for (;;) {
        const qsizetype filled = bytes.size();
        bytes.resize(filled + ReadChunkSize);
        const qint64 got = device.read(bytes.data() + filled, ReadChunkSize);
        if (got < 0) {
            // Keep the lines that were complete before the failure.
            bytes.truncate(filled);
            bytes.truncate(bytes.lastIndexOf('\n') + 1);
            reading.Result = ClassListResult::ReadError;
            break;
        }
        bytes.resize(filled + got);
        if (got == 0)
            break;
    }
    reading.Lines = ClassListLines(bytes);
    return reading;
}

ClassListReading ReadClassList(const QString& filePath) {
    // Only a plain file: opening a named pipe or a device put in the list's
    // place after the listing would block or never end.
    if (!QFileInfo(filePath).isFile())
        return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadClassListFrom(file, QFileInfo(filePath).fileName());
}

QString EntryText(qsizetype number, QStringView line) {
    QString entry = QString::number(number);
    entry.reserve(entry.size() + 2 + line.size());
    entry += QStringLiteral(". ");
    entry += line;
    return entry;
}

QString ChosenFileText(const QString& fileName) {
    return WithoutLineBreaks(fileName) + QStringLiteral(", ");
}

QString MakePupilLine(const QString& entryText, const QString& chosenFileText) {
    // The first "." closes the entry's number and a blank follows it; dots
    // inside the name stay.
    const qsizetype numberEnd = entryText.indexOf(u'.');
    const QString line = numberEnd < 0 ? entryText : entryText.mid(numberEnd + 2);
    const qsizetype classEnd = chosenFileText.indexOf(u'.');
    const QString className = chosenFileText.left(classEnd < 0 ? chosenFileText.size() : classEnd);
    return line + QStringLiteral(" (") + WithoutLineBreaks(className) + QStringLiteral(")");
}
