// Class list files: how they are found, read, and turned into entry texts
// and the pupil line.
#include "../support/piperescuer.h"
#include "classfixtures.h"
#include "registration/classlist.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Serves its bytes, then fails the way a broken disk or network share does.
class FailingDevice : public QIODevice {
public:
    // Opening in the constructor makes the device ready for ReadClassListFrom. Without QIODevice's
    // buffer in between, requests go to readData directly.
    explicit FailingDevice(QByteArray bytes) : m_bytes(std::move(bytes)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // Reported as a stream: it cannot be rewound and gives no size to plan by, so the reader
    // learns of the end only through readData.
    bool isSequential() const override { return true; }

protected:
    // Serves the next bytes in order and returns -1 when none are left, which the reader must take
    // as a failure and not as the end of a file. "a\r\nb\r\npart of c" is 15 bytes: a request for
    // 10 gets 10, the next gets 5, the third gets -1.
    qint64 readData(char* data, qint64 maxSize) override {
        if (m_position >= m_bytes.size())
            return -1;
        // Limited by the request as well as by what is left, so neither buffer is overrun.
        const qint64 count = std::min<qint64>(maxSize, m_bytes.size() - m_position);
        std::copy_n(m_bytes.constData() + m_position, count, data);
        m_position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    // Index of the next byte to serve, from 0 up to the size of m_bytes.
    qsizetype m_position = 0;
};

} // namespace

// QTest calls each private slot as a test. Slots ending in _data fill a table, and the slot of the
// same name runs once for each of its rows.
class TestClassList : public QObject {
    Q_OBJECT
private slots:
    // Line ends, the Ctrl+Z end mark and the code page, straight from bytes.
    void linesAreReadAsTheFileHoldsThem_data();
    void linesAreReadAsTheFileHoldsThem();
    // UTF-8 (marked or not) and UTF-16 with a byte-order mark are read as
    // such; everything else as Windows-1251. The line rules hold in each.
    void encodingsAreTold_data();
    void encodingsAreTold();
    // Where the file is cut into pieces for reading changes nothing.
    void piecesReadAsTheWholeFile_data();
    void piecesReadAsTheWholeFile();
    // A file on disk: its name, a missing one, a directory in its place.
    void readingAFileReportsWhatHappened();
    // A list far beyond what the decoder takes in one piece is still read.
    void aListOfHalfAGibibyteAndMoreIsRead_data();
    void aListOfHalfAGibibyteAndMoreIsRead();
    // A name copied from a Windows stick, not UTF-8: offered in Windows-1251
    // and read by its own bytes.
    void aFileNamedInWindows1251IsListedAndRead();
    // The lines complete before a read failure are kept.
    void aReadFailureKeepsTheLinesReadSoFar();
    // "*.kl" in any letter case, sorted ignoring case, no hidden files or directories.
    void listingFindsTheClassListFiles();
    // Only plain files are lists: a pipe is never listed, nor waited for when
    // it takes a listed file's place.
    void onlyPlainFilesAreListedAndRead();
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
    // Expected text of the bytes 00 07 FF 80: a blank for each of the two control characters, then
    // я and Ђ, their Windows-1251 letters.
    const QChar binary[] = {QChar(u' '), QChar(u' '), QChar(0x044F), QChar(0x0402)};
    QTest::newRow("CR LF ends lines") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF alone ends lines") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("last line without line end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("one final line end adds no entry") << QByteArray("a\r\n") << QStringList{"a"};
    // Entries are numbered by their place in the result, so leaving empty lines out makes "b" the
    // second entry although it stands on the third line.
    QTest::newRow("empty lines hold no name and are left out, also at the end")
        << QByteArray("a\r\n\r\nb\r\n\r\n\r\n") << QStringList{"a", "b"};
    // The CR disappears and "ab" and "c" join into one name; the final "d" counts although no LF
    // follows it.
    QTest::newRow("lone CR dropped without ending the line")
        << QByteArray("ab\rc\r\nd\r") << QStringList{"abc", "d"};
    QTest::newRow("CR before CR LF dropped") << QByteArray("a\r\r\nb") << QStringList{"a", "b"};
    QTest::newRow("a lone CR makes no entry") << QByteArray("a\n\r") << QStringList{"a"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // The literal is split after \x1a because a hex escape swallows every hex digit behind it, and
    // "c" is one.
    QTest::newRow("Ctrl+Z first on line 3 ends the list") << QByteArray("a\r\nb\r\n\x1a"
                                                                        "c\r\nd\r\n")
                                                          << QStringList{"a", "b"};
    QTest::newRow("Ctrl+Z first in the file") << QByteArray("\x1a"
                                                            "a\r\n")
                                              << QStringList{};
    // Only a mark at the start of a line ends the list. Further in, it cuts the text of its own
    // line, and "ef" is still read.
    QTest::newRow("Ctrl+Z inside a line ends its text only") << QByteArray("ab\x1a"
                                                                           "cd\x1a\r\nef\r\n")
                                                             << QStringList{"ab", "ef"};
    QTest::newRow("Ctrl+Z inside the last line without end") << QByteArray("ab\x1a"
                                                                           "cd")
                                                             << QStringList{"ab"};
    // The third line holds 0xA0, the no-break space of Windows-1251, and a TAB: both count as
    // blank, so the line gives no entry, while "  x " keeps its blanks on both sides.
    QTest::newRow("blanks of a name are kept, a line of blanks is left out")
        << QByteArray("  x \r\n \r\n\xa0\t\r\ny") << QStringList{"  x ", "y"};
    QTest::newRow("Windows-1251 letters") << pupilBytes + "\r\n" << QStringList{pupil};
    QTest::newRow("300-character line read whole")
        << ToCp1251(longCyrillic) + "\r\n" + "x" << QStringList{longCyrillic, "x"};
    // The size is passed because the bytes begin with a zero, where a plain literal would end.
    // Each control character gives exactly one blank: of the ESC sequence only the ESC byte is
    // replaced, and "[31m" stays as text.
    QTest::newRow("control characters become blanks")
        << QByteArray("\x00\x07\xff\x80\r\nA\tB\x1b[31mC\x7f\r\n", 19)
        << QStringList{QString(binary, 4), QStringLiteral("A B [31mC ")};
    QTest::newRow("a line of control characters is left out")
        << QByteArray("\x00\x07\t\x1b\r\nx\r\n\x7f", 11) << QStringList{"x"};
    // The characters are U+0085, U+2028 and U+2029. They must not split the line, so "a", "b" and
    // "c" stay in one entry; the second line holds nothing but U+2028 and is left out like a line
    // of blanks.
    QTest::newRow("UTF-8 control characters and line separators become blanks")
        << QByteArray("a\xc2\x85"
                      "b\xe2\x80\xa8"
                      "c\xe2\x80\xa9\r\n\xe2\x80\xa8\r\n")
        << QStringList{"a b c "};
}

void TestClassList::linesAreReadAsTheFileHoldsThem() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(ClassListLines(bytes).toStringList(), lines);
}

namespace {
// Builds the bytes by shifting, so the result does not depend on the byte order of the machine: Г
// (U+0413) becomes 13 04, or 04 13 with bigEndian. Characters beyond U+FFFF come as two units and
// are written as such. No byte-order mark is added; the callers put it in front.
QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        // Length 1 is given for each half because the high byte of an ASCII letter is zero and
        // would otherwise count as the end of a string.
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}
// The byte-order mark U+FEFF as it appears in UTF-8 and in the two byte orders of UTF-16.
const QByteArray Utf8Mark("\xEF\xBB\xBF");
const QByteArray Utf16LeMark("\xFF\xFE");
const QByteArray Utf16BeMark("\xFE\xFF");
} // namespace

void TestClassList::encodingsAreTold_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QString pupil = QStringLiteral("Пятроў Пётр");
    const QString other = QStringLiteral("Шульга Алеся");
    const QString lines = pupil + "\r\n" + other + "\r\n";
    const QStringList both{pupil, other};
    QTest::newRow("UTF-8 without a mark") << lines.toUtf8() << both;
    QTest::newRow("UTF-8 with a mark") << Utf8Mark + lines.toUtf8() << both;
    QTest::newRow("UTF-8 mark before plain ASCII")
        << Utf8Mark + QByteArray("Ivanou\r\n") << QStringList{"Ivanou"};
    // In the second line the CR is dropped and the text ends at the mark, giving "abc". The third
    // line starts with the mark, so the list ends and its name is not expected.
    QTest::newRow("UTF-8 with LF, lone CR and Ctrl+Z inside and first")
        << (pupil + "\n" + "ab\rc\x1a" + other + "\n\x1a" + other).toUtf8()
        << QStringList{pupil, "abc"};
    // 0xC3 opens a two-byte sequence, but a CR follows. That one byte changes the reading of the
    // whole file, lines before it included: each byte of the names turns into a letter of its own,
    // and 0xC3 itself into Г.
    QTest::newRow("one byte that is not UTF-8 makes it Windows-1251")
        << lines.toUtf8() + "\xC3\r\n"
        << QStringList{FromCp1251(pupil.toUtf8()), FromCp1251(other.toUtf8()), "Г"};
    // The last letter, р, is D1 80 in UTF-8; without its second byte the sequence is unfinished
    // and the text no longer counts as UTF-8.
    QTest::newRow("UTF-8 cut off inside the last letter is Windows-1251")
        << pupil.toUtf8().chopped(1) << QStringList{FromCp1251(pupil.toUtf8().chopped(1))};
    QTest::newRow("Windows-1251 letters stay Windows-1251") << ToCp1251(lines) << both;
    QTest::newRow("UTF-16 little-endian") << Utf16LeMark + Utf16(lines, false) << both;
    QTest::newRow("UTF-16 big-endian") << Utf16BeMark + Utf16(lines, true) << both;
    QTest::newRow("UTF-16 with LF, lone CR and Ctrl+Z inside and first")
        << Utf16LeMark + Utf16(pupil + "\n" + "ab\rc\x1a" + other + "\n\x1a" + other, false)
        << QStringList{pupil, "abc"};
    // Ł and ✓ do not exist in Windows-1251, so this row holds only if UTF-16 text is never
    // squeezed through that code page.
    QTest::newRow("UTF-16 letters outside Windows-1251 kept")
        << Utf16BeMark + Utf16(QStringLiteral("Łukasz ✓\r\n"), true)
        << QStringList{QStringLiteral("Łukasz ✓")};
    // The mark belongs to no line, so a file with nothing else has no entries.
    QTest::newRow("UTF-16 mark only") << Utf16LeMark << QStringList{};
    // 0xFF is also the first half of the little-endian mark; without 0xFE behind it, it is simply
    // the letter я.
    QTest::newRow("a lone 0xFF is Windows-1251") << QByteArray("\xFF") << QStringList{"я"};
}

void TestClassList::encodingsAreTold() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(ClassListLines(bytes).toStringList(), lines);
}

void TestClassList::piecesReadAsTheWholeFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    // In UTF-8 the Cyrillic letters take two bytes, ✓ three and U+1F600 four, and in UTF-16 the
    // last is a pair of units. Small pieces therefore cut inside characters, between CR and LF,
    // and right before an end mark.
    const QString text = QStringLiteral("Пятроў Пётр\r\nŁ✓ \U0001F600\r\n\r\nab\x1a"
                                        "cd\r\nШульга\r\n\x1a"
                                        "x");
    QTest::newRow("UTF-8") << text.toUtf8();
    QTest::newRow("UTF-8 with a mark") << Utf8Mark + text.toUtf8();
    QTest::newRow("UTF-16 little-endian") << Utf16LeMark + Utf16(text, false);
    QTest::newRow("UTF-16 big-endian") << Utf16BeMark + Utf16(text, true);
    // A shorter text, because Ł, ✓ and U+1F600 cannot be written in Windows-1251.
    QTest::newRow("Windows-1251") << ToCp1251(QStringLiteral("Пятроў Пётр\r\n\r\nab\x1a"
                                                             "cd\r\nШульга\r\n"));
    // chopped(3) takes off the last LF, the end mark and the "x"; 0xD0 then begins a sequence that
    // never finishes. So the file turns out to be Windows-1251 only at its very last byte, when
    // earlier pieces have already been read as UTF-8.
    QTest::newRow("UTF-8 spoilt near its end") << text.toUtf8().chopped(3) + "\xD0";
}

void TestClassList::piecesReadAsTheWholeFile() {
    QFETCH(QByteArray, bytes);
    const QStringList whole = ClassListLines(bytes).toStringList();
    // Without this check, two empty results would agree and the comparison below would show
    // nothing.
    QVERIFY(!whole.isEmpty());
    // The third argument of ReadClassListFrom sets the piece size in bytes. Odd sizes also cut
    // UTF-16 units in half. Each size gets a new buffer, since a reading moves the position in it.
    for (const qsizetype piece : {1, 2, 3, 5, 7}) {
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const ClassListReading read = ReadClassListFrom(buffer, "9a.kl", piece);
        QCOMPARE(read.Result, ClassListResult::Ok);
        QCOMPARE(read.Lines.toStringList(), whole);
    }
}

void TestClassList::readingAFileReportsWhatHappened() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteCp1251Lines(dir.filePath("9a.kl"), {"Іваноў Іван", "Пятроў Пётр"});
    const ClassListReading read = ReadClassList(dir.filePath("9a.kl"));
    QCOMPARE(read.Result, ClassListResult::Ok);
    QCOMPARE(read.FileName, QStringLiteral("9a.kl"));
    QCOMPARE(read.Lines.toStringList(), (QStringList{"Іваноў Іван", "Пятроў Пётр"}));

    // Nothing of the failed attempt may be left in the result: neither the name asked for nor any
    // lines.
    const ClassListReading missing = ReadClassList(dir.filePath("9b.kl"));
    QCOMPARE(missing.Result, ClassListResult::CannotOpen);
    QVERIFY(missing.FileName.isEmpty());
    QVERIFY(missing.Lines.isEmpty());

    QVERIFY(QDir(dir.path()).mkdir("y.kl"));
    QCOMPARE(ReadClassList(dir.filePath("y.kl")).Result, ClassListResult::CannotOpen);
}

void TestClassList::aListOfHalfAGibibyteAndMoreIsRead_data() {
    QTest::addColumn<QByteArray>("head");
    const QString pupils = QStringLiteral("Іваноў Іван\r\nПятроў Пётр\r\n\x1a");
    // The mark stands at the start of the third line, so a Windows-1251 reading needs nothing
    // beyond it.
    QTest::newRow("Windows-1251: read up to the end mark") << ToCp1251(pupils);
    // Every byte decides whether the file is UTF-8: all 600 MiB are read.
    QTest::newRow("UTF-8: read to the end of the file") << pupils.toUtf8();
}

void TestClassList::aListOfHalfAGibibyteAndMoreIsRead() {
    QFETCH(QByteArray, head);
    // Two pupils, the end mark, then zero bytes up to 600 MiB that cost no disk space.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("9a.kl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(head), head.size());
    // Growing a file fills it with zero bytes. 600 << 20 is 629,145,600 bytes, above the half
    // gibibyte of 536,870,912. Zero bytes are valid UTF-8, so they do not change the encoding
    // found for the head.
    QVERIFY(file.resize(qint64(600) << 20));
    // Closing writes out what is still buffered, so the reading by name below sees the whole file.
    file.close();
    const ClassListReading read = ReadClassList(file.fileName());
    QCOMPARE(read.Result, ClassListResult::Ok);
    QCOMPARE(read.Lines.toStringList(), (QStringList{"Іваноў Іван", "Пятроў Пётр"}));
}

void TestClassList::aFileNamedInWindows1251IsListedAndRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteCp1251Lines(dir.filePath("9a.kl"), {"Іваноў Іван"});
    // "9 Г.kl" as Windows writes it: 0xC3 for Г, not UTF-8.
    WriteBytesByName(QFile::encodeName(dir.path()) + "/9 \xC3.kl",
                     ToCp1251(QStringLiteral("Пятроў Пётр\r\n")));
    // The hidden file has a name that is not UTF-8 either: the leading dot must count for such
    // names too.
    WriteBytesByName(QFile::encodeName(dir.path()) + "/.\xC3.kl", "hidden\r\n");
    QCOMPARE(ListClassFiles(QDir(dir.path())), (QStringList{"9 Г.kl", "9a.kl"}));

    // Each entry pairs the text shown to the pupil with the name in the bytes the disk uses.
    const QList<ClassListFile> files = FindClassListFiles(QDir(dir.path()));
    QCOMPARE(files.size(), 2);
    // Read through the entry, not through the shown name: "9 Г.kl" encoded again as UTF-8 would
    // have two bytes for Г and name a different file.
    const ClassListReading read = ReadClassList(files.front());
    QCOMPARE(read.Result, ClassListResult::Ok);
    QCOMPARE(read.FileName, QStringLiteral("9 Г.kl"));
    QCOMPARE(read.Lines.toStringList(), QStringList{"Пятроў Пётр"});
    // The decoded name has to carry through to the end: the class appears as "9 Г" in the pupil
    // line.
    QCOMPARE(MakePupilLine(EntryText(1, read.Lines.lineAt(0)), ChosenFileText(read.FileName)),
             QStringLiteral("Пятроў Пётр (9 Г)"));
}

void TestClassList::aReadFailureKeepsTheLinesReadSoFar() {
    // The last nine bytes have no line end before the failure, so they may be half a name and are
    // not kept.
    FailingDevice device("a\r\nb\r\npart of c");
    const ClassListReading read = ReadClassListFrom(device, "9a.kl");
    QCOMPARE(read.Result, ClassListResult::ReadError);
    QCOMPARE(read.FileName, QStringLiteral("9a.kl"));
    QCOMPARE(read.Lines.toStringList(), (QStringList{"a", "b"}));

    // Fails on the first request: no lines, as with an empty file, but the result must say
    // ReadError.
    FailingDevice failsAtOnce("");
    const ClassListReading none = ReadClassListFrom(failsAtOnce, "9b.kl");
    QCOMPARE(none.Result, ClassListResult::ReadError);
    QVERIFY(none.Lines.isEmpty());
}

void TestClassList::listingFindsTheClassListFiles() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Four of these are expected. x.txt has the wrong ending, .x.kl is hidden, and 9a.kl.bak does
    // not end in ".kl".
    for (const char* name : {"B.kl", "a.kl", "C.KL", "10 Б.kl", "x.txt", ".x.kl", "9a.kl.bak"})
        WriteCp1251Lines(dir.filePath(QString::fromUtf8(name)), {"Іваноў Іван"});
    QVERIFY(QDir(dir.path()).mkdir("y.kl"));
    QCOMPARE(ListClassFiles(QDir(dir.path())), (QStringList{"10 Б.kl", "a.kl", "B.kl", "C.KL"}));

    // Without an argument: the working directory.
    const QString before = QDir::currentPath();
    // Changes the directory for the whole process, so the old one is restored before any
    // comparison of the result can leave the function.
    QVERIFY(QDir::setCurrent(dir.path()));
    const QStringList here = ListClassFiles();
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(here.size(), 4);
}

void TestClassList::onlyPlainFilesAreListedAndRead() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir folder(dir.path());
    WriteCp1251Lines(folder.filePath("9a.kl"), {"Іваноў Іван"});
    // A link counts as what it points to: 9b.kl leads to a plain file and is listed and read,
    // while 9c.kl points to a file that was never made and is left out.
    QVERIFY(QFile::link(folder.filePath("9a.kl"), folder.filePath("9b.kl")));
    QVERIFY(QFile::link(folder.filePath("gone"), folder.filePath("9c.kl")));
    // mkfifo takes the name as bytes, and the same bytes go into the ClassListFile below.
    const QByteArray pipe = QFile::encodeName(folder.filePath("9d.kl"));
    QVERIFY(::mkfifo(pipe.constData(), 0644) == 0);
    QCOMPARE(ListClassFiles(folder), (QStringList{"9a.kl", "9b.kl"}));
    QCOMPARE(ReadClassList(folder.filePath("9b.kl")).Lines.toStringList(),
             QStringList{"Іваноў Іван"});

    // Opening a pipe for reading normally waits until someone opens it for writing, and here
    // nobody else does. The rescuer has to be in place before the read, so that a waiting reader
    // fails the test instead of hanging it.
    PipeRescuer rescuer(pipe);
    // The entry is built by hand because the listing does not offer the pipe. It stands for a
    // listed file that a pipe has replaced since.
    const ClassListReading read = ReadClassList(ClassListFile{"9d.kl", pipe});
    QVERIFY2(!rescuer.stop(), "the reader waited in open() for the pipe");
    QCOMPARE(read.Result, ClassListResult::CannotOpen);
}

void TestClassList::listingAnEmptyDirectoryGivesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(ListClassFiles(QDir(dir.path())).isEmpty());
}

void TestClassList::entryAndFileTextsAreFormed() {
    QCOMPARE(EntryText(3, u"Пятроў Пётр"), QStringLiteral("3. Пятроў Пётр"));
    // The separator stays when the name is empty, so the number can still be told from the name.
    QCOMPARE(EntryText(4, u""), QStringLiteral("4. "));
    // Digits are not grouped. The first blank belongs to the separator, the second to the line
    // itself.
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
    // The number ends at the first full stop, so the stops in "І.І." belong to the name.
    QTest::newRow("dots inside the name kept")
        << EntryText(12, u"Іваноў І.І.") << "9a.kl" << QStringLiteral("Іваноў І.І. (9a)");
    QTest::newRow("class name with a blank")
        << EntryText(1, u"Пятроў Пётр") << "10 Б.kl" << QStringLiteral("Пятроў Пётр (10 Б)");
    // The class name ends at the first stop, not at ".kl": "9.1.kl" gives 9.
    QTest::newRow("class name up to the first full stop")
        << EntryText(1, u"Пятроў Пётр") << "9.1.kl" << QStringLiteral("Пятроў Пётр (9)");
    QTest::newRow("line feed in the class name becomes a blank")
        << EntryText(1, u"Пятроў Пётр") << "9\na.kl" << QStringLiteral("Пятроў Пётр (9 a)");
    // Each of the two characters is replaced by itself, so CR LF leaves two blanks.
    QTest::newRow("carriage return in the class name becomes a blank")
        << EntryText(1, u"Пятроў Пётр") << "9\r\na.kl" << QStringLiteral("Пятроў Пётр (9  a)");
    // Three control characters give three blanks. The literal is split after \x1b because the "a"
    // behind it would be read as another hex digit.
    QTest::newRow("TAB, BEL and ESC in the class name become blanks")
        << EntryText(1, u"Пятроў Пётр")
        << "9\t\a\x1b"
           "a.kl"
        << QStringLiteral("Пятроў Пётр (9   a)");
}

void TestClassList::pupilLineIsFormedFromEntryAndFile() {
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(QString, pupilLine);
    QCOMPARE(MakePupilLine(entry, ChosenFileText(file)), pupilLine);
    // Unchanged file texts from elsewhere are cleaned the same way.
    QCOMPARE(MakePupilLine(entry, file + ", "), pupilLine);
}

// No window is opened by these tests, so an application object without the GUI is enough.
QTEST_GUILESS_MAIN(TestClassList)
#include "tst_classlist.moc"
