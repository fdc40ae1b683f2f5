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

QStringList ClassListLines(const QByteArray& bytes) {
    // Windows-1251 is one byte a character with ASCII below 128, so the line
    // structure reads the same in the decoded text as in the bytes.
    const QString text = FromCp1251(bytes);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size() && text.at(start) != CtrlZ) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size(); // the last line needs no line end
        QStringView physical = QStringView(text).sliced(start, end - start);
        if (const qsizetype stop = physical.indexOf(CtrlZ); stop >= 0)
            physical = physical.first(stop);
        QString line = physical.toString();
        line.remove(u'\r'); // before LF it is part of the line end; elsewhere dropped
        lines.append(std::move(line));
        start = end + 1;
    }
    return lines;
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
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadClassListFrom(file, QFileInfo(filePath).fileName());
}

QString EntryText(qsizetype number, const QString& line) {
    return QString::number(number) + QStringLiteral(". ") + line;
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
