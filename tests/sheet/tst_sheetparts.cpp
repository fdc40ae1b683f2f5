// The sheet's pure parts: the class figures, the encodings a results file is
// recognised in, the fields of the table for spreadsheets.
#include "platform/cp1251.h"
#include "sheet/bankquestions.h"
#include "sheet/csvsheet.h"
#include "sheet/leftrunline.h"
#include "sheet/markstatistics.h"
#include "sheet/protocoltasks.h"
#include "sheet/resultsfilereader.h"
#include "sheet/sheet.h"
#include "sheet/sheettexts.h"
#include "sheet/textdecoding.h"
#include "testrun/resultsline.h"

#include <QStringEncoder>
#include <QTest>
#include <cmath>

using Histogram = std::array<int, HighestMark + 1>;
// QVariant carries the columns of a test table, so their types must be known to Qt's meta-type
// system. The alias is needed too: the comma inside std::array would split the macro's argument in
// two.
Q_DECLARE_METATYPE(Histogram)
Q_DECLARE_METATYPE(std::optional<TextEncoding>)
Q_DECLARE_METATYPE(TextEncoding)

namespace {
// The values are the pupil line, the moment, the points, the seconds and the mark. Many rows below
// build on this line, so a change here moves their expected values too.
const QString Line9a = ResultsLine(FinishedRun{"Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9});

// The encoder puts the byte-order mark before the first text it encodes, so each call gives the
// bytes of a whole file. Call it once for a file: joining two results would leave a second mark in
// the middle.
QByteArray Utf16(const QString& text) {
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}
} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for each
// row made there. A renamed test must have its _data slot renamed with it, or it runs without its
// rows.
class TestSheetParts : public QObject {
    Q_OBJECT
private slots:
    // Mean, median and the count of each mark, one mark a pupil.
    void classFiguresComeFromTheMarks_data();
    void classFiguresComeFromTheMarks();
    // A file is a results file when its first non-empty line is a results
    // line, in the code page the program writes or as an editor saved it again.
    void resultsFilesAreRecognisedByTheirFirstLine_data();
    void resultsFilesAreRecognisedByTheirFirstLine();
    // Every line of a results file is a run, a bad line, or blank.
    void resultsFileLinesAreRunsOrBadLines();
    void csvFieldsAreQuotedWhereASpreadsheetWouldMisreadThem_data();
    void csvFieldsAreQuotedWhereASpreadsheetWouldMisreadThem();
    void pupilLinesSplitIntoNameAndClass_data();
    void pupilLinesSplitIntoNameAndClass();
    // A file read a piece at a time, cut anywhere, reads as the file whole.
    void resultsFilesReadInPiecesReadAsWhole_data();
    void resultsFilesReadInPiecesReadAsWhole();
    // The parser must not keep a huge line or an endless list of bad ones, yet its line numbers
    // and counts must stay exact.
    void aLineOfMegabytesIsOneBadLine();
    // Lines the pupils' program never writes are no runs.
    void linesWithoutAPupilLineAreNoRuns_data();
    void linesWithoutAPupilLineAreNoRuns();
    // A left run has its own closing sentence without a mark, and is parsed apart from the lines
    // of a results file.
    void runsLeftUnfinishedReadBack();
    void tasksReadTheSameWithOtherNumbers_data();
    void tasksReadTheSameWithOtherNumbers();
    // The right number as a pupil types it: the shortest text that earns full points.
    void rightNumbersAreTheShortestThatEarnFullPoints_data();
    void rightNumbersAreTheShortestThatEarnFullPoints();
    // Pupils and tries in the form Belarusian gives each count.
    void pupilsAreCountedInTheirPluralForm_data();
    void pupilsAreCountedInTheirPluralForm();
};

void TestSheetParts::classFiguresComeFromTheMarks_data() {
    QTest::addColumn<QList<int>>("marks");
    QTest::addColumn<int>("tested");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("median");
    QTest::addColumn<Histogram>("counts");
    // With no marks the mean and the median are plain zeros, so the division by the count has to
    // be avoided.
    QTest::newRow("nobody tested") << QList<int>{} << 0 << 0.0 << 0.0 << Histogram{};
    QTest::newRow("one pupil") << QList<int>{7} << 1 << 7.0 << 7.0
                               << Histogram{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    // Sorted, the marks are 2, 4, 9: the median is 4 and the mean 15 / 3 = 5. Taking the middle
    // without sorting would give 2.
    QTest::newRow("odd count, unsorted")
        << QList<int>{9, 2, 4} << 3 << 5.0 << 4.0 << Histogram{0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0};
    // Sorted, the marks are 0, 5, 6, 10: the median is (5 + 6) / 2 = 5.5 and the mean 21 / 4 =
    // 5.25. The marks 0 and 10 also fill both ends of the histogram.
    QTest::newRow("even count takes the middle two") << QList<int>{10, 0, 5, 6} << 4 << 5.25 << 5.5
                                                     << Histogram{1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1};
    QTest::newRow("same mark twice")
        << QList<int>{8, 8} << 2 << 8.0 << 8.0 << Histogram{0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0};
    // The histogram has places for 0 to 10 only, so -1 and 11 would be counted outside it. They
    // are left out of the mean and of the number tested as well: one mark, 3, remains.
    QTest::newRow("marks out of the scale are not counted")
        << QList<int>{-1, 11, 3} << 1 << 3.0 << 3.0 << Histogram{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
}

void TestSheetParts::classFiguresComeFromTheMarks() {
    QFETCH(QList<int>, marks);
    const MarkStatistics figures = StatisticsOfMarks(marks);
    QTEST(figures.tested, "tested");
    QTEST(figures.mean, "mean");
    QTEST(figures.median, "median");
    QTEST(figures.pupilsWithMark, "counts");
}

void TestSheetParts::resultsFilesAreRecognisedByTheirFirstLine_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<std::optional<TextEncoding>>("encoding");
    const QByteArray cp = ToCp1251(Line9a) + "\r\n";
    QTest::newRow("Windows-1251") << cp << std::optional(TextEncoding::Cp1251);
    // A line of blanks counts as empty too, so the search for the first line goes past all of
    // these.
    QTest::newRow("blank lines first") << "\r\n  \r\n" + cp << std::optional(TextEncoding::Cp1251);
    QTest::newRow("one line without line end")
        << ToCp1251(Line9a) << std::optional(TextEncoding::Cp1251);
    QTest::newRow("UTF-8 as an editor saves it") << Line9a.toUtf8() + "\n"
                                                 << std::optional(TextEncoding::Utf8);
    QTest::newRow("UTF-8 with a byte-order mark")
        << "\xEF\xBB\xBF" + Line9a.toUtf8() << std::optional(TextEncoding::Utf8);
    QTest::newRow("UTF-16 with a byte-order mark")
        << Utf16(Line9a + "\r\n") << std::optional(TextEncoding::Utf16);
    // A good results line follows, but only the first non-empty line decides, so the file is
    // refused.
    QTest::newRow("a bad first line") << "notes\r\n" + cp << std::optional<TextEncoding>();
    QTest::newRow("a class list") << ToCp1251("Пятроў Пётр\r\nІваноў Іван\r\n")
                                  << std::optional<TextEncoding>();
    // The first line here is the rule of dashes, so the results line below it does not turn a
    // protocol into a results file.
    QTest::newRow("a protocol") << ToCp1251("------------------------------------------\r\n" +
                                            Line9a)
                                << std::optional<TextEncoding>();
    // The length is given because the bytes hold zeros: without it the array would end before the
    // first of them.
    QTest::newRow("a bitmap") << QByteArray("BM\x36\0\0\0\0\0", 8) << std::optional<TextEncoding>();
    QTest::newRow("empty") << QByteArray() << std::optional<TextEncoding>();
}

void TestSheetParts::resultsFilesAreRecognisedByTheirFirstLine() {
    QFETCH(QByteArray, head);
    QTEST(ResultsFileEncoding(head), "encoding");
}

void TestSheetParts::resultsFileLinesAreRunsOrBadLines() {
    const QString second = ResultsLine(FinishedRun{"Ян (9b)", "2026-3-6 10:0", 20, 600, 10});
    QByteArray bytes = ToCp1251(Line9a + "\r\n\r\nкаляровы радок\r\n");
    bytes += "\x98\xcf (9a) 2026-3-5 9:5; \xe1\xe0\xeb:1 z\r\n"; // a byte Windows-1251 lacks
    // The lone CRs must be dropped as line-end leftovers, not taken for further lines: the line
    // count below stays 5.
    bytes += ToCp1251(second) + " \r\r"; // blanks and CRs after the mark, no line end
    const ResultsFileReading reading = ReadResultsFile(bytes, TextEncoding::Cp1251);
    QCOMPARE(reading.runs.size(), 2);
    QCOMPARE(reading.runs[0].line, 1);
    QCOMPARE(reading.runs[0].run.pupilLine, "Пятроў Пётр (9a)");
    // The moment is written without leading zeros, so 9:5 is five past nine. It is compared in
    // UTC, which keeps the result the same in whatever time zone the test runs.
    QCOMPARE(reading.runs[0].moment, QDateTime(QDate(2026, 3, 5), QTime(9, 5), Qt::UTC));
    QCOMPARE(reading.runs[1].line, 5);
    QCOMPARE(reading.runs[1].run.mark, 10);
    QCOMPARE(reading.badLines.size(), 2);
    QCOMPARE(reading.badLines[0].line, 3);
    QCOMPARE(reading.badLines[0].text, "каляровы радок");
    // The flag tells the two kinds of bad line apart: this one decodes well but is no results
    // line, the next has a byte with no letter.
    QVERIFY(!reading.badLines[0].undecodable);
    QCOMPARE(reading.badLines[1].line, 4);
    QVERIFY(reading.badLines[1].undecodable);
    QCOMPARE(reading.lineCount, 5);

    // The same two runs in UTF-16, with the byte-order mark in front and no line end after the
    // second: neither may cost a run.
    const ResultsFileReading utf16 =
        ReadResultsFile(Utf16(Line9a + "\r\n" + second), TextEncoding::Utf16);
    QCOMPARE(utf16.runs.size(), 2);
    QCOMPARE(utf16.runs[0].run.pupilLine, "Пятроў Пётр (9a)");
}

void TestSheetParts::csvFieldsAreQuotedWhereASpreadsheetWouldMisreadThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Пятроў Пётр"
                           << "Пятроў Пётр";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("separator") << "a;b"
                               << "\"a;b\"";
    // A quote inside the field is doubled and the whole is put in quotes, so a reader can tell it
    // from the closing one.
    QTest::newRow("quote") << "Пётр \"малы\""
                           << "\"Пётр \"\"малы\"\"\"";
    QTest::newRow("leading and trailing blanks") << "  Пятроў "
                                                 << "\"  Пятроў \"";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
    QTest::newRow("comma stays plain") << "Іваноў, І."
                                       << "Іваноў, І.";
    // Both rules meet here: the apostrophe that keeps a spreadsheet from computing the text goes
    // inside the quotes, and the text's own quotes are doubled.
    QTest::newRow("formula stays text") << "=HYPERLINK(\"x\")"
                                        << "\"'=HYPERLINK(\"\"x\"\")\"";
    // The apostrophe alone is enough: nothing in the text calls for quotes. Only a minus at the
    // very start matters, as the hyphenated surname below shows.
    QTest::newRow("minus first stays text") << "-1+2"
                                            << "'-1+2";
    QTest::newRow("at sign first stays text") << "@SUM(A1)"
                                              << "'@SUM(A1)";
    QTest::newRow("minus inside stays plain") << "Іваноў-Пятроў"
                                              << "Іваноў-Пятроў";
    // Each control character becomes the visible sign at U+2400 plus its code, so 0 gives U+2400
    // and 0x1b gives U+241B. The zero is added as a QChar because a literal would end at it.
    QTest::newRow("control characters are shown")
        << QString("Пят") + QChar(0) + "роў" + QChar(0x1b) + "[2J"
        << QString::fromUtf16(u"Пят\u2400роў\u241b[2J");
}

void TestSheetParts::csvFieldsAreQuotedWhereASpreadsheetWouldMisreadThem() {
    QFETCH(QString, text);
    QTEST(CsvField(text), "field");
}

void TestSheetParts::pupilLinesSplitIntoNameAndClass_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("plain") << "Пятроў Пётр (9a)"
                           << "Пятроў Пётр"
                           << "9a";
    // The last pair of brackets is the class; an earlier pair stays in the name.
    QTest::newRow("brackets in the name") << "Пятроў (Пеця) (10 Б)"
                                          << "Пятроў (Пеця)"
                                          << "10 Б";
    QTest::newRow("empty name") << " (9a)"
                                << ""
                                << "9a";
    // Without brackets the whole line is the name and the class is empty, so no text is lost.
    QTest::newRow("no class") << "Пятроў"
                              << "Пятроў"
                              << "";
}

void TestSheetParts::pupilLinesSplitIntoNameAndClass() {
    QFETCH(QString, line);
    const auto [name, className] = SplitPupilLine(line);
    QTEST(name, "name");
    QTEST(className, "className");
}

void TestSheetParts::resultsFilesReadInPiecesReadAsWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    // The text has five lines: two runs, a bad line, a blank and a run without a line end. So
    // finish() has to deliver the last run, which no line end ever closed.
    const QString lines = Line9a + "\r\n" +
                          ResultsLine(FinishedRun{"Ян Ўласаў (9b)", "2026-3-6 10:0", 20, 600, 10}) +
                          "\r\nне радок\r\n\r\n" + Line9a;
    QTest::newRow("Windows-1251") << ToCp1251(lines) << TextEncoding::Cp1251;
    QTest::newRow("UTF-8 with its mark") << "\xEF\xBB\xBF" + lines.toUtf8() << TextEncoding::Utf8;
    QTest::newRow("UTF-16") << Utf16(lines) << TextEncoding::Utf16;
}

void TestSheetParts::resultsFilesReadInPiecesReadAsWhole() {
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    const ResultsFileReading whole = ReadResultsFile(bytes, encoding);
    QCOMPARE(whole.runs.size(), 3);
    QCOMPARE(whole.runs[1].run.pupilLine, "Ян Ўласаў (9b)");
    // Pieces of one byte cut every letter of several bytes, the byte-order mark and each CR LF.
    // Pieces of 3 and 7 also cut UTF-16 units in half, which pieces of 2 and 64 do not.
    for (const qsizetype piece : {1, 2, 3, 7, 64}) {
        // A parser carries its state from one feed to the next, so each size of piece starts with
        // a new one.
        ResultsFileParser parser(encoding);
        // The last piece is cut to what is left, because sliced() must not reach past the end: 10
        // bytes in pieces of 7 are fed as 7 and 3.
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            parser.feed(QByteArrayView(bytes).sliced(at, std::min(piece, bytes.size() - at)));
        const ResultsFileReading pieces = parser.finish();
        QCOMPARE(pieces.lineCount, whole.lineCount);
        QCOMPARE(pieces.runs.size(), whole.runs.size());
        // The sizes were compared first, and a failed comparison leaves the test, so indexing both
        // lists up to this size stays in range.
        for (qsizetype i = 0; i < whole.runs.size(); ++i) {
            QCOMPARE(pieces.runs[i].run.pupilLine, whole.runs[i].run.pupilLine);
            QCOMPARE(pieces.runs[i].line, whole.runs[i].line);
        }
        QCOMPARE(pieces.badLines.size(), 1);
        QCOMPARE(pieces.badLines[0].text, "не радок");
    }
}

void TestSheetParts::aLineOfMegabytesIsOneBadLine() {
    ResultsFileParser parser(TextEncoding::Cp1251);
    // Three pieces of 1048576 bytes come without a line end, so the parser meets one line that is
    // over three million bytes long.
    const QByteArray piece(1 << 20, 'x');
    for (int i = 0; i < 3; ++i)
        parser.feed(piece);
    parser.feed(ToCp1251("\r\n" + Line9a));
    const ResultsFileReading reading = parser.finish();
    QCOMPARE(reading.lineCount, 2);
    QCOMPARE(reading.runs.size(), 1);
    QCOMPARE(reading.runs[0].line, 2);
    QCOMPARE(reading.badLines.size(), 1);
    QCOMPARE(reading.badLines[0].line, 1);
    QCOMPARE(reading.badLines[0].text, QString(200, u'x')); // only its start is kept

    // A file of junk after its first line: the first thousand are kept, the rest counted.
    ResultsFileParser junk(TextEncoding::Cp1251);
    junk.feed(ToCp1251(Line9a + "\r\n"));
    for (int i = 0; i < 1005; ++i)
        junk.feed("junk\r\n");
    const ResultsFileReading junkReading = junk.finish();
    QCOMPARE(junkReading.runs.size(), 1);
    QCOMPARE(junkReading.badLines.size(), 1000);
    QCOMPARE(junkReading.badLines.last().line, 1001);
    QCOMPARE(junkReading.moreBadLines, 5);
    QCOMPARE(junkReading.lineCount, 1006);
}

void TestSheetParts::linesWithoutAPupilLineAreNoRuns_data() {
    QTest::addColumn<QString>("pupilLine");
    QTest::addColumn<bool>("run");
    QTest::newRow("name and class") << "Пятроў Пётр (9a)" << true;
    // An empty name is accepted as long as the blank before the bracket is there; the next row
    // lacks that blank and is refused.
    QTest::newRow("an empty line of the list") << " (9a)" << true;
    QTest::newRow("no name, no blank") << "(9a)" << false;
    QTest::newRow("bracket not closed") << "Пятроў Пётр (9a" << false;
    QTest::newRow("no class") << "Пятроў Пётр" << false;
}

void TestSheetParts::linesWithoutAPupilLineAreNoRuns() {
    QFETCH(QString, pupilLine);
    const ResultsFileReading reading =
        ReadResultsFile(ToCp1251(ResultsLine(FinishedRun{pupilLine, "2026-3-5 9:5", 17, 412, 9})),
                        TextEncoding::Cp1251);
    QTEST(reading.runs.size() == 1, "run");
    // Each row makes one line, so whatever is not a run must turn up among the bad lines and not
    // vanish.
    QCOMPARE(reading.badLines.size() + reading.runs.size(), 1);
}

void TestSheetParts::runsLeftUnfinishedReadBack() {
    const auto left = ParseLeftRunLine(u"Пятроў Пётр (9a) 2026-3-5 9:5 klas 3. Тэст пакінуты "
                                       u"нескончаным. Балы 7. Час 130 секунд.");
    // The result is dereferenced from here on, so an empty one must stop the test first.
    QVERIFY(left);
    QCOMPARE(left->pupilLine, "Пятроў Пётр (9a)");
    QCOMPARE(left->moment, QDateTime(QDate(2026, 3, 5), QTime(9, 5), Qt::UTC));
    // The computer's name may hold a blank: it runs on to the full stop, so "klas 3" stays whole.
    QCOMPARE(left->computer, "klas 3");
    QCOMPARE(left->score, 7);
    QCOMPARE(left->secondsUsed, 130);
    // Each of these breaks one rule: a finished run with its mark, points too high at 21, a pupil
    // line without the blank before its bracket, and a thirteenth month.
    for (const QString& other :
         {QStringLiteral(
              "Пятроў Пётр (9a) 2026-3-5 9:5 klas-3. Адзнака 4. Балы 7. Час 130 секунд."),
          QStringLiteral("Пятроў Пётр (9a) 2026-3-5 9:5 klas-3. Тэст пакінуты нескончаным. Балы "
                         "21. Час 130 секунд."),
          QStringLiteral("(9a) 2026-3-5 9:5 klas-3. Тэст пакінуты нескончаным. Балы 7. Час 130 "
                         "секунд."),
          QStringLiteral("Пятроў Пётр (9a) 2026-13-5 9:5 klas-3. Тэст пакінуты нескончаным. Балы "
                         "7. Час 130 секунд.")})
        QVERIFY2(!ParseLeftRunLine(other), qPrintable(other));
}

void TestSheetParts::tasksReadTheSameWithOtherNumbers_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("wording");
    QTest::newRow("whole numbers") << "Вектар а = (3; 4)."
                                   << "Вектар а = (…; …).";
    // The sign and the decimal part belong to the number, with a comma or a point: -1,5 and 2.25
    // each become one "…".
    QTest::newRow("negative and decimal") << "a = (-1,5; 2.25)"
                                          << "a = (…; …)";
    QTest::newRow("a dash is no sign") << "Вектары a - b"
                                       << "Вектары a - b";
    // A point with no digit after it ends the sentence and stays: "3." becomes "….", not "…".
    QTest::newRow("a full stop after a number") << "на 3."
                                                << "на ….";
}

void TestSheetParts::tasksReadTheSameWithOtherNumbers() {
    QFETCH(QString, question);
    QTEST(TaskWording(question), "wording");
}

void TestSheetParts::rightNumbersAreTheShortestThatEarnFullPoints_data() {
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<QString>("text");
    QTest::newRow("a whole number") << 16.0 << 0.000001 << "16";
    QTest::newRow("a negative whole number") << -20.0 << 0.000001 << "-20";
    QTest::newRow("zero") << 0.0 << 0.1 << "0";
    // The root of 34 is about 5.831. "6" is 0.169 away, more than the tolerance of 0.1, while
    // "5,8" is only 0.031 away.
    QTest::newRow("a modulus to a tenth") << std::sqrt(34.0) << 0.1 << "5,8";
    // The root of 17 is about 4.123, so "4" misses by 0.123, just over the tolerance, and one
    // decimal is needed.
    QTest::newRow("a modulus close to whole") << std::sqrt(17.0) << 0.1 << "4,1";
    QTest::newRow("a half, to a millionth") << 0.5 << 0.000001 << "0,5";
}

void TestSheetParts::rightNumbersAreTheShortestThatEarnFullPoints() {
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    QTEST(RightNumberText(expected, tolerance, 3), "text");
}

// A count ending in 1 takes the first form, in 2 to 4 the second, and the rest the third. The
// numbers 11 and 12 take the third form despite their last digit.
void TestSheetParts::pupilsAreCountedInTheirPluralForm_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tries");
    QTest::newRow("1") << 1 << "1 вучань"
                       << "1 спроба";
    QTest::newRow("2") << 2 << "2 вучні"
                       << "2 спробы";
    QTest::newRow("4") << 4 << "4 вучні"
                       << "4 спробы";
    QTest::newRow("5") << 5 << "5 вучняў"
                       << "5 спроб";
    QTest::newRow("0") << 0 << "0 вучняў"
                       << "0 спроб";
    QTest::newRow("11") << 11 << "11 вучняў"
                        << "11 спроб";
    QTest::newRow("12") << 12 << "12 вучняў"
                        << "12 спроб";
    QTest::newRow("21") << 21 << "21 вучань"
                        << "21 спроба";
    QTest::newRow("22") << 22 << "22 вучні"
                        << "22 спробы";
    // The last two digits decide, not the size of the number: 111 goes with 11, although it ends
    // in 1 like 21.
    QTest::newRow("111") << 111 << "111 вучняў"
                         << "111 спроб";
}

void TestSheetParts::pupilsAreCountedInTheirPluralForm() {
    QFETCH(int, count);
    QTEST(SheetTexts::PupilCount(count), "text");
    QTEST(SheetTexts::Tries(count), "tries");
}

QTEST_GUILESS_MAIN(TestSheetParts)
#include "tst_sheetparts.moc"
