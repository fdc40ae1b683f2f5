// Reading back what a finished run writes: the results line, the summary
// line and the blocks of "Protokol", against the program's own writers.
#include "platform/cp1251.h"
#include "results/protocolreader.h"
#include "testrun/protocolfile.h"
#include "testrun/resultslineparser.h"

#include <QTest>

// Checks that what the program writes after a run can be read back without loss. Test data are
// FinishedRun values turned into text by the program's own writers (ResultsLine, SummaryLine,
// FormatStamp, ProtocolBlock) and handed to the matching readers, so no second copy of the line
// formats is kept for the good cases. Refusals are mostly tested by spoiling one detail of a good
// line. The protocol tests work on bytes instead of strings, because line ends and a file that
// stops early decide what the reader reports.
Q_DECLARE_METATYPE(FinishedRun)

namespace {

FinishedRun MakeRun(const QString& pupil, const QString& stamp, int score, int seconds, int mark) {
    return FinishedRun{pupil, stamp, score, seconds, mark};
}

// A field added to FinishedRun must be compared here as well, otherwise a reader that loses it
// still passes every test.
bool SameRun(const FinishedRun& a, const FinishedRun& b) {
    return a.pupilLine == b.pupilLine && a.stamp == b.stamp && a.score == b.score &&
           a.secondsUsed == b.secondsUsed && a.mark == b.mark;
}

// The bytes "Protokol" holds after the blocks were appended as the results
// screen appends them.
QByteArray ProtocolBytes(const QList<QStringList>& protocols) {
    // Every line gets its own \r\n, the last one too. The tests that chop two or three bytes off
    // the end rely on this.
    QByteArray bytes;
    for (const QStringList& protocol : protocols) {
        for (const QString& line : ProtocolBlock(protocol))
            bytes += ToCp1251(line) + "\r\n";
    }
    return bytes;
}

// The separator is left out, since ProtocolBlock puts it in front. The closing line of one blank
// is part of the block: without it the reader counts the block as cut short.
QStringList WholeProtocol(const FinishedRun& run, const QString& computer) {
    return {run.pupilLine, "Заданне 1",  "Вектар а = (3; 4). Знайдзіце |а|.", "Адказ",
            "5",           "Бал: 2 з 2", SummaryLine(run, computer),          " "};
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row,
// so the two must be renamed together.
class TestReadback : public QObject {
    Q_OBJECT
private slots:
    // Every run the program can write reads back as the same run.
    void resultsLinesReadBackAsWritten_data();
    void resultsLinesReadBackAsWritten();
    // Lines the program never writes are no results lines.
    void otherLinesAreNoResultsLines_data();
    void otherLinesAreNoResultsLines();
    void summaryLinesReadBackWithTheComputer_data();
    void summaryLinesReadBackWithTheComputer();
    void stampsReadBackOnlyAsWritten();
    // Blocks found, their runs known, and a block cut short told apart.
    void protocolBlocksAreFoundAndCheckedForCompleteness();
    void protocolBlockLinesAreTheLinesWritten();
};

void TestReadback::resultsLinesReadBackAsWritten_data() {
    // A FinishedRun can be a column only because it is declared as a metatype at the top.
    QTest::addColumn<FinishedRun>("run");
    QTest::newRow("an ordinary run") << MakeRun("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9);
    QTest::newRow("lowest numbers") << MakeRun("Іваноў І.І. (10 Б)", "2011-12-31 0:0", 0, 0, 0);
    QTest::newRow("highest numbers") << MakeRun("Ян (9.1)", "2026-1-1 23:59", 20, 600, 10);
    // The pupil line starts with a blank here, so a reader that trims it returns a different run
    // and fails SameRun.
    QTest::newRow("empty name") << MakeRun(" (9a)", "2026-3-5 9:5", 3, 45, 2);
    QTest::newRow("blanks and brackets in the name")
        << MakeRun("  Пятроў (малодшы)  (9a)", "2026-3-5 9:5", 8, 300, 4);
    // The name holds a stamp and a score of its own. A reader that stops at the first stamp would
    // take 9:5 on 2026-3-5 instead of the real 10:7 on 2026-3-6.
    QTest::newRow("name that looks like a stamp")
        << MakeRun("2026-3-5 9:5; бал:1 з 20 (9a)", "2026-3-6 10:7", 11, 599, 6);
}

void TestReadback::resultsLinesReadBackAsWritten() {
    QFETCH(FinishedRun, run);
    const std::optional<FinishedRun> read = ParseResultsLine(ResultsLine(run));
    QVERIFY(read.has_value());
    QVERIFY(SameRun(*read, run));
}

void TestReadback::otherLinesAreNoResultsLines_data() {
    QTest::addColumn<QString>("line");
    // Each row below spoils a copy, as replace changes the string in place. If the writer's
    // wording changes and a pattern no longer matches, the line stays good, is parsed, and the row
    // fails instead of passing for nothing.
    const QString good = ResultsLine(MakeRun("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9));
    QTest::newRow("empty") << QString();
    QTest::newRow("prose") << QStringLiteral("Вынікі 9a класа");
    QTest::newRow("the summary line")
        << SummaryLine(MakeRun("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9), "klas-1");
    QTest::newRow("cut off at the end") << good.chopped(1);
    QTest::newRow("leading zero in the stamp") << QString(good).replace("2026-3-5", "2026-03-05");
    QTest::newRow("no such date") << QString(good).replace("2026-3-5", "2026-2-30");
    QTest::newRow("a year beyond the clock") << QString(good).replace("2026-3-5", "888888886-3-5");
    QTest::newRow("leading zero in the score") << QString(good).replace("бал:17", "бал:017");
    QTest::newRow("leading zero in the mark") << QString(good).replace("адзнака:9", "адзнака:09");
    // This row and the next two go one past the limits that the "highest numbers" run reaches: 21
    // after 20, 11 after 10, 601 after 600.
    QTest::newRow("score above 20") << QString(good).replace("бал:17", "бал:21");
    QTest::newRow("mark above 10") << QString(good).replace("адзнака:9", "адзнака:11");
    QTest::newRow("seconds above 600") << QString(good).replace("час:412", "час:601");
    QTest::newRow("negative score") << QString(good).replace("бал:17", "бал:-1");
    QTest::newRow("other full score") << QString(good).replace("з 20", "з 30");
    QTest::newRow("no pupil line")
        << QStringLiteral("2026-3-5 9:5; бал:17 з 20; час:412 з 600; адзнака:9");
    QTest::newRow("trailing blank") << good + " ";
}

void TestReadback::otherLinesAreNoResultsLines() {
    QFETCH(QString, line);
    QVERIFY(!ParseResultsLine(line).has_value());
}

void TestReadback::summaryLinesReadBackWithTheComputer_data() {
    QTest::addColumn<FinishedRun>("run");
    QTest::addColumn<QString>("computer");
    QTest::newRow("an ordinary run")
        << MakeRun("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9) << "klas-1";
    // The computer's name repeats the run's own stamp, so the reader cannot find where the name
    // ends by looking for a stamp.
    QTest::newRow("computer name with blanks and a stamp")
        << MakeRun("Ян (9a)", "2026-3-5 9:5", 0, 3, 0) << "Room 2 2026-3-5 9:5 PC";
    QTest::newRow("empty computer name") << MakeRun("Ян (9a)", "2026-3-5 9:5", 20, 600, 10) << "";
    QTest::newRow("brackets in the name")
        << MakeRun("Пятроў (Пеця) (9a)", "2026-12-1 14:30", 13, 250, 7) << "klas-3";
}

void TestReadback::summaryLinesReadBackWithTheComputer() {
    QFETCH(FinishedRun, run);
    QFETCH(QString, computer);
    const std::optional<RunSummary> read = ParseSummaryLine(SummaryLine(run, computer));
    QVERIFY(read.has_value());
    QVERIFY(SameRun(read->run, run));
    QCOMPARE(read->computerName, computer);
    // The two formats must exclude each other: a results line is no summary, just as a summary
    // line is refused as a results line above.
    QVERIFY(!ParseSummaryLine(ResultsLine(run)).has_value());
    // A control character in the computer's name is never written.
    QString controlInName = SummaryLine(run, computer);
    controlInName.replace(". Адзнака", "\x01. Адзнака");
    QVERIFY(!ParseSummaryLine(controlInName).has_value());
    QString leadingZero = SummaryLine(run, computer);
    // Turns a score of 17 into 017 and a score of 0 into 00; both must be refused.
    leadingZero.replace(". Балы ", ". Балы 0");
    QVERIFY(!ParseSummaryLine(leadingZero).has_value());
}

void TestReadback::stampsReadBackOnlyAsWritten() {
    // A stamp goes no further than minutes, so the moment has no seconds; with some, the time read
    // back would differ.
    const QDateTime moment(QDate(2011, 3, 5), QTime(9, 5));
    const std::optional<QDateTime> read = ParseStamp(FormatStamp(moment));
    QVERIFY(read.has_value());
    QCOMPARE(read->date(), moment.date());
    QCOMPARE(read->time(), moment.time());

    // Number conversion alone would accept 03 or +2011, so these pass only if the reader insists
    // on the exact written form.
    for (const char* wrong : {"2011-03-05 9:05", "2011-3-5 9:5:0", "2011-3-5", "2011-3-5 24:0",
                              "+2011-3-5 9:5", "2011-3-5  9:5"})
        QVERIFY2(!ParseStamp(QString::fromUtf8(wrong)).has_value(), wrong);
}

void TestReadback::protocolBlocksAreFoundAndCheckedForCompleteness() {
    const FinishedRun first = MakeRun("Пятроў Пётр (9a)", "2026-3-5 9:5", 2, 412, 1);
    const FinishedRun early = MakeRun("Іваноў Іван (9a)", "2026-3-5 9:7", 0, 4, 0);
    // A run broken off early has no pupil line at the top, yet its block is complete: the summary
    // and the closing blank line are enough.
    const QStringList earlyProtocol{"Тэст перарваны па запатрабаванню...",
                                    SummaryLine(early, "klas-2"), " "};
    QByteArray bytes = "stray line\r\n" + ProtocolBytes({WholeProtocol(first, "klas-1")});
    bytes += ProtocolBytes({earlyProtocol});
    // Keeps the bytes as they are before the broken block is added; the checks further down cut
    // this copy.
    const QByteArray whole = bytes;
    // A third block broken off after its task lines, without a line end.
    bytes += ProtocolBytes({{"Сідарава Алена (9a)", "Заданне 1", "Пытанне"}});
    bytes.chop(2);

    const ProtocolReading reading = ReadProtocolBlocks(bytes);
    QCOMPARE(reading.linesOutsideBlocks, QList<qsizetype>{1});
    QCOMPARE(reading.blocks.size(), 3);
    QCOMPARE(reading.blocks[0].separatorLine, 2);
    QVERIFY(reading.blocks[0].complete);
    QVERIFY(SameRun(reading.blocks[0].summary->run, first));
    QCOMPARE(reading.blocks[0].summary->computerName, "klas-1");
    QCOMPARE(reading.blocks[0].firstLine, first.pupilLine);
    QCOMPARE(reading.blocks[1].separatorLine, 11);
    QVERIFY(reading.blocks[1].complete);
    QVERIFY(SameRun(reading.blocks[1].summary->run, early));
    QVERIFY(!reading.blocks[2].complete);
    QVERIFY(!reading.blocks[2].summary.has_value());
    QCOMPARE(reading.blocks[2].firstLine, "Сідарава Алена (9a)");
    // The separator is not counted, but the last line is, although its line end was chopped off.
    QCOMPARE(reading.blocks[2].lineCount, 3);

    // Cut short also when only the final blank line or its line end is missing.
    QByteArray noBlank = whole;
    noBlank.chop(3); // " \r\n"
    QVERIFY(!ReadProtocolBlocks(noBlank).blocks.last().complete);
    QByteArray noLineEnd = whole;
    noLineEnd.chop(2);
    QVERIFY(!ReadProtocolBlocks(noLineEnd).blocks.last().complete);
    QVERIFY(ReadProtocolBlocks(whole).blocks.last().complete);
    // A block whose summary is followed by the next separator, not the blank.
    QByteArray noEnd = ProtocolBytes({{"Ян (9a)", SummaryLine(early, "k")}});
    noEnd += ProtocolBytes({earlyProtocol});
    const ProtocolReading joined = ReadProtocolBlocks(noEnd);
    QCOMPARE(joined.blocks.size(), 2);
    QVERIFY(!joined.blocks[0].complete);
    // A summary and completeness are separate findings: the run is known here even though the
    // block never got its closing line.
    QVERIFY(joined.blocks[0].summary.has_value());
    QVERIFY(joined.blocks[1].complete);
    QVERIFY(ReadProtocolBlocks(QByteArray()).blocks.isEmpty());
}

void TestReadback::protocolBlockLinesAreTheLinesWritten() {
    const QStringList protocol =
        WholeProtocol(MakeRun("Пятроў Пётр (9a)", "2026-3-5 9:5", 2, 412, 1), "klas-1");
    // The same protocol twice, so that reading the second block shows that its lines are taken
    // from its own place and not from the start.
    const QByteArray bytes = ProtocolBytes({protocol, protocol});
    const ProtocolReading reading = ReadProtocolBlocks(bytes);
    QCOMPARE(reading.blocks.size(), 2);
    QCOMPARE(ProtocolBlockLines(bytes, reading.blocks[1]), protocol);
    // Line feeds alone end lines as well.
    QByteArray feeds = bytes;
    feeds.replace("\r\n", "\n");
    // The shortened bytes are read afresh, because a block belongs to the bytes it was found in
    // and each line is now one byte shorter.
    QCOMPARE(ProtocolBlockLines(feeds, ReadProtocolBlocks(feeds).blocks[0]), protocol);
}

// Starts without a GUI application, so the test needs no display. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestReadback)
#include "tst_readback.moc"
