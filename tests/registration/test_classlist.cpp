// Class list files: how they are found, read, and turned into entry texts
// and the pupil line.
#include "classfixtures.h"
#include "registration/classlist.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Serves its bytes, then fails the way a broken disk or network share does.
class FailingDevice : public QIODevice {
public:
    // The device opens itself here, so a test can hand it straight to a reader. Unbuffered keeps
    // QIODevice's own buffer out of the way, so the reader's requests reach readData directly.
    explicit FailingDevice(QByteArray bytes) : m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device cannot be seeked and has no total size to rely on, so a reader has to go
    // on until readData stops it.
    bool isSequential() const override { return true; }

protected:
    // Hands out the bytes in order and returns -1 once they are used up, so the reader sees a
    // failed read where a file would simply end. Of the 15 bytes of "a\r\nb\r\npart of c", a
    // request for 100 gets all 15 and the next request gets -1; with no bytes the first request
    // fails.
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_position >= m_bytes.size())
            return -1;
        // The smaller of the request and the rest, so the copy runs past neither the caller's
        // buffer nor m_bytes.
        const qint64 count = std::min<qint64>(maxSize, m_bytes.size() - m_position);
        std::copy_n(m_bytes.constData() + m_position, count, data);
        m_position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    // Index of the next byte to serve; it only grows and stops at the size of m_bytes.
    qsizetype m_position = 0;
};

} // namespace

// QTest runs each private slot as a test; a slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once per row.
class TestClassList : public QObject {
    Q_OBJECT
private slots:
    // Line ends, the Ctrl+Z end mark and the code page, straight from bytes.
    void linesAreReadAsTheFileHoldsThem_data();
    void linesAreReadAsTheFileHoldsThem();
    // A file on disk: its name, a missing one, a directory in its place.
    void readingAFileReportsWhatHappened();
    // The lines complete before a read failure are kept.
    void aReadFailureKeepsTheLinesReadSoFar();
    // "*.kl" in any letter case, sorted ignoring case, no hidden files or directories.
    void listingFindsTheClassListFiles();
    void listingAnEmptyDirectoryGivesNothing();
    void entryAndFileTextsAreFormed();
    void pupilLineIsFormedFromEntryAndFile_data();
    void pupilLineIsFormedFromEntryAndFile();
};

void TestClassList::linesAreReadAsTheFileHoldsThem_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QString pupil = QStringLiteral("Пятроў Пётр");
    const QByteArray pupilBytes = ToCp1251(pupil);
    const QString longCyrillic = QString(300, QChar(0x0416)); // Ж
    // Expected text of the bytes 00 07 FF 80 in the last row: the two control characters
    // unchanged, then я and Ђ, which Windows-1251 keeps at 0xFF and 0x80.
    const QChar binary[] = {QChar(0), QChar(7), QChar(0x044F), QChar(0x0402)};
    QTest::newRow("CR LF ends lines") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF alone ends lines") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("one final line end adds no entry") << QByteArray("a\r\n") << QStringList{"a"};
    // Five line ends make five entries, three of them empty. The fifth end closes the last entry
    // and does not open a sixth.
    QTest::newRow("empty lines are entries, also at the end")
        << QByteArray("a\r\n\r\nb\r\n\r\n\r\n") << QStringList{"a", "", "b", "", ""};
    // The CR between "ab" and "c" vanishes and the two parts join. The final "d\r" has no LF, but
    // its text still counts as a last line.
    QTest::newRow("lone CR dropped without ending the line")
        << QByteArray("ab\rc\r\nd\r") << QStringList{"abc", "d"};
    QTest::newRow("CR before CR LF dropped") << QByteArray("a\r\r\nb") << QStringList{"a", "b"};
    // One byte follows the LF, so a last line has begun; dropping its CR leaves it empty, and it
    // still counts. Compare "a\r\n", where nothing follows the LF.
    QTest::newRow("a lone CR makes an empty last entry")
        << QByteArray("a\n\r") << QStringList{"a", ""};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // The literals are split after \x1a because a hex escape takes in all hex digits that follow:
    // "\x1ac" would be one escape, not the mark and a "c".
    QTest::newRow("Ctrl+Z first on line 3 ends the list") << QByteArray("a\r\nb\r\n\x1a"
                                                                        "c\r\nd\r\n")
                                                          << QStringList{"a", "b"};
    QTest::newRow("Ctrl+Z first in the file") << QByteArray("\x1a"
                                                            "a\r\n")
                                              << QStringList{};
    // Inside a line the mark cuts only the text: the rest up to the LF is skipped, and reading
    // goes on with "ef".
    QTest::newRow("Ctrl+Z inside a line ends its text only") << QByteArray("ab\x1a"
                                                                           "cd\x1a\r\nef\r\n")
                                                             << QStringList{"ab", "ef"};
    QTest::newRow("Ctrl+Z inside the last line without end") << QByteArray("ab\x1a"
                                                                           "cd")
                                                             << QStringList{"ab"};
    QTest::newRow("blanks are kept") << QByteArray("  x \r\n \r\n") << QStringList{"  x ", " "};
    QTest::newRow("Windows-1251 letters") << pupilBytes + "\r\n" << QStringList{pupil};
    // The long line is 300 bytes, one per letter. The "x" after it shows that the next line starts
    // in the right place and no piece of the long one became an entry.
    QTest::newRow("300-character line read whole")
        << ToCp1251(longCyrillic) + "\r\n" + "x" << QStringList{longCyrillic, "x"};
    // The size 4 is given because the array starts with a zero byte, where a plain literal would
    // end.
    QTest::newRow("binary bytes pass as characters")
        << QByteArray("\x00\x07\xff\x80", 4) << QStringList{QString(binary, 4)};
}

void TestClassList::linesAreReadAsTheFileHoldsThem() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(ClassListLines(bytes).toStringList(), lines);
}

void TestClassList::readingAFileReportsWhatHappened() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteClassList(dir.filePath("9a.kl"), {"Іваноў Іван", "Пятроў Пётр"});
    // A full path goes in, but only the bare file name is expected in FileName.
    const ClassListReading read = ReadClassList(dir.filePath("9a.kl"));
    QCOMPARE(read.Result, ClassListResult::Ok);
    QCOMPARE(read.FileName, QStringLiteral("9a.kl"));
    QCOMPARE(read.Lines.toStringList(), (QStringList{"Іваноў Іван", "Пятроў Пётр"}));

    const ClassListReading missing = ReadClassList(dir.filePath("9b.kl"));
    QCOMPARE(missing.Result, ClassListResult::CannotOpen);
    QVERIFY(missing.FileName.isEmpty());
    QVERIFY(missing.Lines.isEmpty());

    QVERIFY(QDir(dir.path()).mkdir("y.kl"));
    // By its name the directory looks like a class list; it must be reported as unopenable, not as
    // a list without names.
    QCOMPARE(ReadClassList(dir.filePath("y.kl")).Result, ClassListResult::CannotOpen);
}

void TestClassList::aReadFailureKeepsTheLinesReadSoFar() {
    // "part of c" has no line end when the read fails, so it is dropped. At a proper end of file
    // it would have been the third entry.
    FailingDevice device("a\r\nb\r\npart of c");
    const ClassListReading read = ReadClassListFrom(device, "9a.kl");
    QCOMPARE(read.Result, ClassListResult::ReadError);
    QCOMPARE(read.FileName, QStringLiteral("9a.kl"));
    QCOMPARE(read.Lines.toStringList(), (QStringList{"a", "b"}));

    // A failure on the very first read must differ from an empty file: no lines in both cases, but
    // ReadError here.
    FailingDevice failsAtOnce("");
    const ClassListReading none = ReadClassListFrom(failsAtOnce, "9b.kl");
    QCOMPARE(none.Result, ClassListResult::ReadError);
    QVERIFY(none.Lines.isEmpty());
}

void TestClassList::listingFindsTheClassListFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The last three must stay out: x.txt has another ending, .x.kl is hidden, and 9a.kl.bak has
    // ".kl" only in the middle.
    for (const char* name : {"B.kl", "a.kl", "C.KL", "10 Б.kl", "x.txt", ".x.kl", "9a.kl.bak"})
        WriteClassList(dir.filePath(QString::fromUtf8(name)), {"Іваноў Іван"});
    QVERIFY(QDir(dir.path()).mkdir("y.kl"));
    // An order by character code would put B.kl and C.KL before a.kl.
    QCOMPARE(ListClassFiles(QDir(dir.path())), (QStringList{"10 Б.kl", "a.kl", "B.kl", "C.KL"}));

    // Without an argument: the working directory.
    const QString before = QDir::currentPath();
    // The working directory belongs to the whole process. It is put back before the result is
    // compared, because a failing QCOMPARE leaves the function at once.
    QVERIFY(QDir::setCurrent(dir.path()));
    const QStringList here = ListClassFiles();
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(here.size(), 4);
}

void TestClassList::listingAnEmptyDirectoryGivesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(ListClassFiles(QDir(dir.path())).isEmpty());
}

void TestClassList::entryAndFileTextsAreFormed() {
    QCOMPARE(EntryText(3, u"Пятроў Пётр"), QStringLiteral("3. Пятроў Пётр"));
    // The full stop and blank stay even with no name after them, so MakePupilLine can still cut
    // the number off.
    QCOMPARE(EntryText(4, u""), QStringLiteral("4. "));
    // The number has no thousands separators, and the line's own leading blank comes after the
    // separating one, hence two blanks.
    QCOMPARE(EntryText(1234567, u" x"), QStringLiteral("1234567.  x"));
    QCOMPARE(ChosenFileText("9a.kl"), QStringLiteral("9a.kl, "));
    QCOMPARE(ChosenFileText("10 Б.kl"), QStringLiteral("10 Б.kl, "));
    // A line break in a file name must not split the results line.
    QCOMPARE(ChosenFileText("9\r\na\n.kl"), QStringLiteral("9  a .kl, "));
}

void TestClassList::pupilLineIsFormedFromEntryAndFile_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pupilLine");
    QTest::newRow("third entry of 9a.kl")
        << EntryText(3, u"Пятроў Пётр") << "9a.kl" << QStringLiteral("Пятроў Пётр (9a)");
    QTest::newRow("empty name") << EntryText(4, u"") << "9a.kl" << QStringLiteral(" (9a)");
    QTest::newRow("blanks of the line kept")
        << EntryText(1, u"  Пятроў ") << "9a.kl" << QStringLiteral("  Пятроў  (9a)");
    // Only the first full stop, the one after the number, separates: "12. Іваноў І.І." loses "12.
    // " and keeps its other stops.
    QTest::newRow("dots inside the name kept")
        << EntryText(12, u"Іваноў І.І.") << "9a.kl" << QStringLiteral("Іваноў І.І. (9a)");
    QTest::newRow("class name with a blank")
        << EntryText(1, u"Пятроў Пётр") << "10 Б.kl" << QStringLiteral("Пятроў Пётр (10 Б)");
    QTest::newRow("class name up to the first full stop")
        << EntryText(1, u"Пятроў Пётр") << "9.1.kl" << QStringLiteral("Пятроў Пётр (9)");
    QTest::newRow("line feed in the class name becomes a blank")
        << EntryText(1, u"Пятроў Пётр") << "9\na.kl" << QStringLiteral("Пятроў Пётр (9 a)");
    // CR and LF are replaced one by one, so the pair leaves two blanks.
    QTest::newRow("carriage return in the class name becomes a blank")
        << EntryText(1, u"Пятроў Пётр") << "9\r\na.kl" << QStringLiteral("Пятроў Пётр (9  a)");
}

void TestClassList::pupilLineIsFormedFromEntryAndFile() {
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(QString, pupilLine);
    QCOMPARE(MakePupilLine(entry, ChosenFileText(file)), pupilLine);
    // Unchanged file texts from elsewhere are cleaned the same way.
    QCOMPARE(MakePupilLine(entry, file + ", "), pupilLine);
}

// The tests need no window, so this main creates an application object without the GUI.
QTEST_GUILESS_MAIN(TestClassList)
#include "test_classlist.moc"
