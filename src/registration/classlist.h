#pragma once
// Class list files ("*.kl"): one pupil a line, in Windows-1251 as a rule,
// also in UTF-8 or UTF-16. Finding them, reading them, and the texts built
// from them for the registration screen and the head of the results.
#include <QDir>
#include <QIODevice>
#include <QString>
#include <QStringList>

enum class ClassListResult {
    Ok,         // the whole file was read
    CannotOpen, // missing, locked, a directory, no permission: nothing read
    ReadError,  // opened, but reading failed part-way: `Lines` holds what came before
};

// The lines of a class list that hold a name, untrimmed and in file order.
// A list may run to millions of lines, so they are kept as one text and the
// end of each line in it rather than as a string apiece.
class ClassListText {
public:
    ClassListText() = default;
    ClassListText(QString text, QList<qsizetype> lineEnds);

    qsizetype size() const { return m_lineEnds.size(); }
    bool isEmpty() const { return m_lineEnds.isEmpty(); }
    QStringView lineAt(qsizetype index) const;
    QStringList toStringList() const;

private:
    QString m_text;              // the lines one after another, without line ends
    QList<qsizetype> m_lineEnds; // where each line ends in m_text
};

// A class list file as the directory holds it.
struct ClassListFile {
    QString Name;    // as shown: the name's UTF-8, or Windows-1251 when it is not UTF-8
    QByteArray Path; // the bytes it is opened by
};

struct ClassListReading {
    ClassListResult Result = ClassListResult::CannotOpen;
    QString FileName;    // without directory, as spelled on disk (set unless CannotOpen)
    ClassListText Lines; // every line read
};

// The "*.kl" plain files of the directory (letter case ignored, hidden files
// left out), whatever the bytes of their names, sorted alphabetically by
// their shown names ignoring letter case.
QList<ClassListFile> FindClassListFiles(const QDir& directory = QDir());
// Their shown names.
QStringList ListClassFiles(const QDir& directory = QDir());

// How much of a list is read and decoded at a time: memory stays near the
// size of the names however large the file is.
inline constexpr qint64 ClassListPieceSize = qint64(1) << 20;

// The lines of a class list. Its text is UTF-16 when it starts with a UTF-16
// byte-order mark, UTF-8 when the whole file is valid UTF-8 (a mark before
// plain ASCII counts), Windows-1251 otherwise. In each, a line ends at LF or
// CR LF, a CR elsewhere is dropped, a Ctrl+Z at the start of a line ends the
// list, and a Ctrl+Z inside a line ends that line's text (the rest of the
// physical line is skipped). Other control characters become blanks, and a
// line blank after that holds no name and is left out.
ClassListText ClassListLines(const QByteArray& bytes);

// Only a plain file is read; `filePath` in Qt's own spelling of names.
ClassListReading ReadClassList(const QString& filePath);
ClassListReading ReadClassList(const ClassListFile& file);
// The same over an open device, `pieceSize` bytes at a time; `fileName` is
// reported back unchanged.
ClassListReading ReadClassListFrom(QIODevice& device, const QString& fileName,
                                   qint64 pieceSize = ClassListPieceSize);

// "3. Пятроў Пётр": the line number from 1, a full stop, a blank, the line.
QString EntryText(qsizetype number, QStringView line);

// "9a.kl, ": the file name (without directory) and a comma and a blank.
// Control characters in the name become blanks, so that the results line stays one line.
QString ChosenFileText(const QString& fileName);

// "Пятроў Пётр (9a)" from the entry "3. Пятроў Пётр" and "9a.kl, ": the line
// after the entry's number and the class name, the file name up to its first ".".
QString MakePupilLine(const QString& entryText, const QString& chosenFileText);
