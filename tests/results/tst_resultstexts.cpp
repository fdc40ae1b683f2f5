// Pure pieces of finishing a run: the stamp, the results file name, the
// protocol block and the results screen's layout.
#include <QTest>

#include "results/resultslayout.h"
#include "testrun/protocolfile.h"
#include "testrun/resultsline.h"

// The functions under test are called directly with plain values, so there is no fixture, no form
// and no state carried from one row to the next.
class TextsTest : public QObject {
    Q_OBJECT
private slots:
    // The stamp writes every number without leading zeros and drops the seconds.
    void stampHasNoLeadingZerosAndNoSeconds_data();
    void stampHasNoLeadingZerosAndNoSeconds();
    // The results file is named after the computer unless that name could
    // leave the working directory or hit one of the program's own files.
    void resultsFileNameStaysAPlainFileOfItsOwn_data();
    void resultsFileNameStaysAPlainFileOfItsOwn();
    // A protocol block is the 42-hyphen separator and the lines as they stand.
    void protocolBlockStartsWithSeparator();
    // The widgets' places follow the title screen's bounds.
    void layoutFollowsTitleBounds_data();
    void layoutFollowsTitleBounds();
};

void TextsTest::stampHasNoLeadingZerosAndNoSeconds_data() {
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("stamp");
    // Five past nine is written "9:5", not "9:05". The 59 seconds are cut off, not rounded up to
    // the next minute.
    QTest::newRow("single digits everywhere")
        << QDateTime(QDate(2011, 3, 5), QTime(9, 5, 59)) << "2011-3-5 9:5";
    QTest::newRow("two digits everywhere")
        << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 1)) << "2024-12-31 23:59";
    // A zero hour or minute still gives one digit, "0:0", rather than nothing.
    QTest::newRow("midnight") << QDateTime(QDate(2025, 1, 10), QTime(0, 0)) << "2025-1-10 0:0";
}

void TextsTest::stampHasNoLeadingZerosAndNoSeconds() {
    QFETCH(QDateTime, moment);
    QFETCH(QString, stamp);
    QCOMPARE(FormatStamp(moment), stamp);
}

void TextsTest::resultsFileNameStaysAPlainFileOfItsOwn_data() {
    QTest::addColumn<QString>("computerName");
    QTest::addColumn<QString>("fileName");
    // Taken from the program's constant, so the rows below hold whatever the fallback name is.
    const QString fallback = FallbackResultsFileName;
    QTest::newRow("ordinary host name") << "KLAS-07"
                                        << "KLAS-07";
    // Dots inside a name are fine; compare the rows for ".", ".." and "9a.KL", which are refused.
    QTest::newRow("host name with domain") << "klas07.school.by"
                                           << "klas07.school.by";
    QTest::newRow("Cyrillic host name") << "Клас7"
                                        << "Клас7";
    QTest::newRow("empty name") << "" << fallback;
    QTest::newRow("current directory") << "." << fallback;
    QTest::newRow("parent directory") << ".." << fallback;
    QTest::newRow("path with slash") << "../KLAS-07" << fallback;
    QTest::newRow("absolute path") << "/etc/passwd" << fallback;
    // Refused on each platform, although a backslash is an ordinary file name character outside
    // Windows.
    QTest::newRow("path with backslash") << "a\\b" << fallback;
    QTest::newRow("control character") << QString("KLAS\n07") << fallback;
    // Without the fallback, a computer of this name would put its results lines into the protocol
    // file.
    QTest::newRow("the protocol file") << "Protokol" << fallback;
    QTest::newRow("the background picture") << "BOR6.BMP" << fallback;
    QTest::newRow("looks like a class list") << "9a.KL" << fallback;
}

void TextsTest::resultsFileNameStaysAPlainFileOfItsOwn() {
    QFETCH(QString, computerName);
    QFETCH(QString, fileName);
    QCOMPARE(ResultsFileName(computerName), fileName);
}

void TextsTest::protocolBlockStartsWithSeparator() {
    QCOMPARE(QByteArray(ProtocolSeparator), QByteArray(42, '-'));
    // An empty protocol still gives its separator and nothing more. The " " that ends a block in
    // the file is not added here.
    QCOMPARE(ProtocolBlock({}), QStringList{ProtocolSeparator});
    // An empty line, outer spaces and a lone space: trimming lines or dropping blank ones would
    // fail the comparison.
    const QStringList lines{"Заданне 1", "", "  два  ", " "};
    QCOMPARE(ProtocolBlock(lines), QStringList{ProtocolSeparator} + lines);
}

void TextsTest::layoutFollowsTitleBounds_data() {
    QTest::addColumn<QRect>("title");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("label2");
    QTest::addColumn<QRect>("label1");
    QTest::addColumn<QRect>("label3");
    QTest::addColumn<QRect>("listBox1");
    QTest::addColumn<QRect>("button1");
    QTest::addColumn<int>("pointSize");
    // The screen leaves 50 pixels at the left and top and is 99 smaller than the title: 800 - 99 =
    // 701, 600 - 99 = 501. The labels are centred in it, (701 - 625) / 2 = 38, and Button1 ends 20
    // short of its right and bottom edges: 701 - 20 - 97 = 584.
    QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QRect(50, 50, 701, 501)
                             << QRect(38, 20, 625, 41) << QRect(34, 81, 633, 105)
                             << QRect(42, 186, 617, 25) << QRect(20, 221, 661, 210)
                             << QRect(584, 440, 97, 41) << 12;
    // An odd remainder rounds up: (702 - 625) / 2 = 38.5 gives 39, and likewise 35 and 43 for the
    // other two labels.
    QTest::newRow("801 wide takes the larger result font")
        << QRect(0, 0, 801, 600) << QRect(50, 50, 702, 501) << QRect(39, 20, 625, 41)
        << QRect(35, 81, 633, 105) << QRect(43, 186, 617, 25) << QRect(20, 221, 662, 210)
        << QRect(585, 440, 97, 41) << 14;
    // Extra height goes to the list, which is 291 less than the screen: 669 - 291 = 378. The
    // labels keep their heights and vertical places.
    QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QRect(50, 50, 925, 669)
                              << QRect(150, 20, 625, 41) << QRect(146, 81, 633, 105)
                              << QRect(154, 186, 617, 25) << QRect(20, 221, 885, 378)
                              << QRect(808, 608, 97, 41) << 14;
    // The title's origin moves just the screen, 1920 + 50 and 100 + 50. The widgets' places are
    // relative to the screen, so Label2 stands at (1821 - 625) / 2 = 598.
    QTest::newRow("title screen not at the origin")
        << QRect(1920, 100, 1920, 1080) << QRect(1970, 150, 1821, 981) << QRect(598, 20, 625, 41)
        << QRect(594, 81, 633, 105) << QRect(602, 186, 617, 25) << QRect(20, 221, 1781, 690)
        << QRect(1704, 920, 97, 41) << 14;
}

void TextsTest::layoutFollowsTitleBounds() {
    QFETCH(QRect, title);
    const ResultsLayout layout = ComputeResultsLayout(title);
    // QTEST compares with the current row's column of that name, so these strings must match the
    // addColumn() calls; a misspelt one is not noticed until the test runs.
    QTEST(layout.screen, "screen");
    QTEST(layout.Label2, "label2");
    QTEST(layout.Label1, "label1");
    QTEST(layout.Label3, "label3");
    QTEST(layout.ListBox1, "listBox1");
    QTEST(layout.Button1, "button1");
    QTEST(layout.label1PointSize, "pointSize");
}

// A QCoreApplication is enough here, as no widget is created.
QTEST_GUILESS_MAIN(TextsTest)
#include "tst_resultstexts.moc"
