/*
 * Checks the title screen's geometry as pure arithmetic: where each widget goes, how many ticker
 * cells fit and which pixels belong to the frame band. The layout is computed from a window size,
 * fixed label sizes and a character height, so no widgets or fonts are involved. Expected values
 * are written out as numbers, and a helper turns a widget's name into its rectangle so that one
 * check can serve the whole placement table.
 */
#include <QTest>

#include "shell/titlelayout.h"

namespace {
// Label sizes as the screen would measure them; any fixed values will do.
const TitleLabelSizes SampleLabels{{60, 25}, {70, 25}, {65, 18}, {120, 18}, {50, 19}};
// Fixed as well, so the results do not change with the fonts installed on the machine.
constexpr int SampleCharHeight = 17;

// Finds a rectangle by the name used in the data table. An unknown name ends the whole run through
// qFatal, so a mistyped row cannot pass against an empty rectangle; qFatal does not return, which
// is why no value follows it.
QRect Pick(const TitleLayout& l, const QByteArray& name) {
    const std::pair<const char*, QRect> all[] = {
        {"Bevel1", l.Bevel1},        {"Bevel2", l.Bevel2}, {"Bevel3", l.Bevel3},
        {"Bevel4", l.Bevel4},        {"Bevel5", l.Bevel5}, {"Label1", l.Label1},
        {"Label2", l.Label2},        {"Label3", l.Label3}, {"Label4", l.Label4},
        {"Label5", l.Label5},        {"Label6", l.Label6}, {"Label7", l.Label7},
        {"TickerRect", l.tickerRect}};
    for (const auto& [key, rect] : all)
        if (name == key)
            return rect;
    qFatal("no such widget %s", name.constData());
}
} // namespace

class TestTitleLayout : public QObject {
    Q_OBJECT
private slots:
    // Every widget's place follows from W and H with integer divisions.
    void placesFollowFromTheWindowSize_data();
    void placesFollowFromTheWindowSize();
    // One ticker cell per 13 pixels of Bevel1's width.
    void tickerCountIsBevelWidthOverThirteen_data();
    void tickerCountIsBevelWidthOverThirteen();
    // The band covers rings 0..51: 52 pixels on the left and top, 51 on the right and bottom.
    void frameBandCoversTheRingsOnly_data();
    void frameBandCoversTheRingsOnly();
};

void TestTitleLayout::placesFollowFromTheWindowSize_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<QRect>("expected");
    const QSize xga(1024, 768);
    // Bevel1 spans (140, 140) to (884, 628).
    QTest::newRow("1024x768 Bevel1") << xga << QByteArray("Bevel1") << QRect(140, 140, 744, 488);
    QTest::newRow("1024x768 Bevel2") << xga << QByteArray("Bevel2") << QRect(70, 55, 17, 558);
    QTest::newRow("1024x768 Bevel3") << xga << QByteArray("Bevel3") << QRect(55, 70, 759, 17);
    QTest::newRow("1024x768 Bevel4") << xga << QByteArray("Bevel4") << QRect(934, 150, 18, 558);
    QTest::newRow("1024x768 Bevel5") << xga << QByteArray("Bevel5") << QRect(210, 678, 759, 18);
    QTest::newRow("1024x768 Label1 at 239,77")
        << xga << QByteArray("Label1") << QRect(239, 77, 537, 49);
    // Labels 2, 3, 5, 6 and 7 take their sizes from SampleLabels in that order, while Label1 and
    // Label4 keep 537x49 and 673x217 whatever is measured.
    QTest::newRow("1024x768 Label2") << xga << QByteArray("Label2") << QRect(170, 170, 60, 25);
    QTest::newRow("1024x768 Label3 ends 30 before Bevel1's right edge")
        << xga << QByteArray("Label3") << QRect(784, 170, 70, 25);
    QTest::newRow("1024x768 Label4 at 176,276")
        << xga << QByteArray("Label4") << QRect(176, 276, 673, 217);
    QTest::newRow("1024x768 Label5 40 above Bevel1's bottom")
        << xga << QByteArray("Label5") << QRect(170, 570, 65, 18);
    // The right edge is what stays fixed: 734 + 120 = 854, the same as Label3's 784 + 70, so a
    // wider text moves the label's left side.
    QTest::newRow("1024x768 Label6 right-aligned on Label5's row")
        << xga << QByteArray("Label6") << QRect(734, 570, 120, 18);
    // The centre is 492 + 50 / 2 = 517, which is 1024 / 2 + 5.
    QTest::newRow("1024x768 Label7 centred 5 to the right")
        << xga << QByteArray("Label7") << QRect(492, 570, 50, 19);
    QTest::newRow("1024x768 TickerRect (140,649)-(884,671)")
        << xga << QByteArray("TickerRect") << QRect(140, 649, 744, 22);
    // One pixel less in each direction shows where a division rounds. Half of 1023 is 511, not
    // 512, so Label1 and Label4 move left by one, and half of 767 is 383, so Label4 also moves up
    // by one.
    const QSize odd(1023, 767);
    QTest::newRow("odd width rounds Label1 down")
        << odd << QByteArray("Label1") << QRect(238, 77, 537, 49);
    QTest::newRow("odd size rounds Label4 down")
        << odd << QByteArray("Label4") << QRect(175, 275, 673, 217);
    QTest::newRow("odd height rounds TickerRect down")
        << odd << QByteArray("TickerRect") << QRect(140, 648, 743, 22);
    QTest::newRow("800x600 TickerRect")
        << QSize(800, 600) << QByteArray("TickerRect") << QRect(140, 481, 520, 22);
}

void TestTitleLayout::placesFollowFromTheWindowSize() {
    QFETCH(QSize, window);
    QFETCH(QByteArray, widget);
    QFETCH(QRect, expected);
    const TitleLayout layout =
        ComputeTitleLayout(window.width(), window.height(), SampleLabels, SampleCharHeight);
    QCOMPARE(Pick(layout, widget), expected);
}

void TestTitleLayout::tickerCountIsBevelWidthOverThirteen_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("tickerCount");
    QTest::newRow("1024x768") << QSize(1024, 768) << 57;
    QTest::newRow("800x600") << QSize(800, 600) << 40;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 126;
    // Bevel1 is 292 - 280 = 12 pixels wide here, and 12 / 13 gives no cell; at 1024 it is 744
    // wide, which gives 57.
    QTest::newRow("Bevel1 width one short of a cell") << QSize(280 + 12, 400) << 0;
}

void TestTitleLayout::tickerCountIsBevelWidthOverThirteen() {
    QFETCH(QSize, window);
    QFETCH(int, tickerCount);
    QCOMPARE(ComputeTitleLayout(window.width(), window.height(), SampleLabels, SampleCharHeight)
                 .tickerCount,
             tickerCount);
}

void TestTitleLayout::frameBandCoversTheRingsOnly_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<bool>("inBand");
    QTest::newRow("top-left corner") << QPoint(0, 0) << true;
    QTest::newRow("ring 51 on the left") << QPoint(51, 400) << true;
    QTest::newRow("first pixel inside on the left") << QPoint(52, 400) << false;
    QTest::newRow("ring 51 on the top") << QPoint(500, 51) << true;
    QTest::newRow("ring 1 on the right") << QPoint(1023, 400) << true;
    // The ring on this side is 1024 - x, so 973 is ring 51 and 972 is ring 52, the first one
    // outside the band. At the bottom 768 - 717 = 51 works the same way.
    QTest::newRow("ring 51 on the right") << QPoint(973, 400) << true;
    QTest::newRow("first pixel inside on the right") << QPoint(972, 400) << false;
    QTest::newRow("ring 51 at the bottom") << QPoint(500, 717) << true;
    QTest::newRow("first pixel inside at the bottom") << QPoint(500, 716) << false;
    QTest::newRow("outside the window") << QPoint(1024, 400) << false;
}

void TestTitleLayout::frameBandCoversTheRingsOnly() {
    QFETCH(QPoint, pixel);
    QFETCH(bool, inBand);
    // The window size is fixed here, so the pixels in the table make sense for 1024x768 only.
    QCOMPARE(FrameBandRegion(QSize(1024, 768)).contains(pixel), inBand);
}

QTEST_GUILESS_MAIN(TestTitleLayout)
#include "tst_titlelayout.moc"
