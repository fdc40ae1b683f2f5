#include "registration/classlist.h"

#include "platform/controlcharacters.h"
#include "platform/cp1251.h"
#include "platform/filenames.h"
#include "platform/plainfile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

const QByteArray ClassListSuffix(ClassListEnding);

// Control characters of the name show and are written as blanks (the class
// name goes into every results line).
QString ShownFileName(const QByteArray& name) {
    return BlankControlCharacters(name.isValidUtf8() ? QString::fromUtf8(name) : FromCp1251(name));
}

} // namespace

QList<ClassListFile> FindClassListFiles(const QDir& directory) {
    // Names come as bytes: a list copied raw from a Windows stick has a name
    // that is not UTF-8, which Qt's own listing would leave out.
    const QByteArray folder = QFile::encodeName(directory.path());
    QList<ClassListFile> files;
    for (const QByteArray& name : PlainFileNames(folder)) {
        const bool hidden = name.startsWith('.');
        if (!hidden && name.size() > ClassListSuffix.size() &&
            qstrnicmp(name.constData() + name.size() - ClassListSuffix.size(),
                      ClassListSuffix.constData(), ClassListSuffix.size()) == 0)
            files.append({ShownFileName(name), folder + '/' + name});
    }
    // Names differing only in letter case can sit side by side on this file
    // system; the second comparison keeps their order fixed.
    std::sort(files.begin(), files.end(), [](const ClassListFile& a, const ClassListFile& b) {
        const int folded = a.Name.compare(b.Name, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.Path < b.Path;
    });
    return files;
}

QStringList ListClassFiles(const QDir& directory) {
    QStringList names;
    for (const ClassListFile& file : FindClassListFiles(directory))
        names.append(file.Name);
    return names;
}

ClassListText::ClassListText(QString text, QList<qsizetype> lineEnds)
    : m_text(std::move(text)), m_lineEnds(std::move(lineEnds)) {}

QStringView ClassListText::lineAt(qsizetype index) const {
    const qsizetype start = index == 0 ? 0 : m_lineEnds.at(index - 1);
    return QStringView(m_text).sliced(start, m_lineEnds.at(index) - start);
}

QStringList ClassListText::toStringList() const {
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(lineAt(i).toString());
    return lines;
}

QString EntryText(qsizetype number, QStringView line) {
    QString entry = QString::number(number);
    entry.reserve(entry.size() + 2 + line.size());
    entry += QStringLiteral(". ");
    entry += line;
    return entry;
}

QString ChosenFileText(const QString& fileName) {
    return BlankControlCharacters(fileName) + QStringLiteral(", ");
}

QString MakePupilLine(const QString& entryText, const QString& chosenFileText) {
    // The first "." closes the entry's number and a blank follows it; dots
    // inside the name stay.
    const qsizetype numberEnd = entryText.indexOf(u'.');
    const QString line = numberEnd < 0 ? entryText : entryText.mid(numberEnd + 2);
    const qsizetype classEnd = chosenFileText.indexOf(u'.');
    const QString className = chosenFileText.left(classEnd < 0 ? chosenFileText.size() : classEnd);
    return line + QStringLiteral(" (") + BlankControlCharacters(className) + QStringLiteral(")");
}
