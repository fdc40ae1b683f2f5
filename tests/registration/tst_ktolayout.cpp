// Where the registration screen puts its widgets, worked out by hand from
// the layout rules for the screen sizes of the school's computers.
#include "registration/ktolayout.h"

#include <QTest>

// Calls ComputeKtoLayout with a screen rectangle and a width for Label4, and compares the returned
// rectangles, points and font sizes with the values in the data rows. One pair of functions covers
// positions, the other font sizes. No widget is created, so a failure here points to the
// arithmetic alone.
class TestKtoLayout : public QObject {
    Q_OBJECT
private slots:
    void widgetsSitWhereTheRulesPutThem_data();
    void widgetsSitWhereTheRulesPutThem();
    // Fonts grow on screens wider than 800 (lists) and 1000 (help) pixels.
    void fontSizesFollowTheScreenWidth_data();
    void fontSizesFollowTheScreenWidth();
};

// The rows follow from the window, which is 99 pixels smaller than the screen each way. For 800 x
// 600 it is 701 x 501: the file list takes a quarter of the width, 701 / 4 = 175, and 501 - 260 =
// 241 of the height. Bevel4 starts 20 pixels after it, at 40 + 175 + 20 = 235, and the names list
// 20 further, at 255, leaving 40 at the right: 701 - 255 - 40 = 406.
void TestKtoLayout::widgetsSitWhereTheRulesPutThem_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QRect>("label1");
    QTest::addColumn<QRect>("fileList");
    QTest::addColumn<QRect>("bevel4");
    QTest::addColumn<QRect>("namesList");
    QTest::addColumn<QPoint>("label4");
    QTest::addColumn<QRect>("continueButton");
    QTest::addColumn<QRect>("help");
    QTest::addColumn<QRect>("status");
    // Label4 is taken as 100 pixels wide in every row.
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(50, 50, 701, 501)
                               << QRect(105, 20, 481, 57) << QRect(40, 130, 175, 241)
                               << QRect(235, 130, 9, 241) << QRect(255, 130, 406, 241)
                               << QPoint(408, 100) << QRect(584, 421, 97, 41)
                               << QRect(127, 421, 447, 57) << QRect(255, 381, 406, 21);
    // Label4 is centred over the names list: 311 + (574 - 100) / 2 = 548. The help text fills the
    // space between the buttons with 10 pixels at either side: 808 - 10 - 127 = 671.
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QRect(50, 50, 925, 669)
                                << QRect(217, 20, 481, 57) << QRect(40, 130, 231, 409)
                                << QRect(291, 130, 9, 409) << QRect(311, 130, 574, 409)
                                << QPoint(548, 100) << QRect(808, 589, 97, 41)
                                << QRect(127, 589, 671, 57) << QRect(311, 549, 574, 21);
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QRect(50, 50, 1821, 981)
                                 << QRect(665, 20, 481, 57) << QRect(40, 130, 455, 721)
                                 << QRect(515, 130, 9, 721) << QRect(535, 130, 1246, 721)
                                 << QPoint(1108, 100) << QRect(1704, 901, 97, 41)
                                 << QRect(127, 901, 1567, 57) << QRect(535, 861, 1246, 21);
}

void TestKtoLayout::widgetsSitWhereTheRulesPutThem() {
    QFETCH(QSize, screen);
    const KtoLayout layout = ComputeKtoLayout(QRect(QPoint(0, 0), screen), 100);
    QTEST(layout.Window, "window");
    QTEST(layout.Label1, "label1");
    QTEST(layout.FileListBox1, "fileList");
    QTEST(layout.Bevel4, "bevel4");
    QTEST(layout.ListBox1, "namesList");
    QTEST(layout.Label4, "label4");
    QTEST(layout.BitBtn2, "continueButton");
    QTEST(layout.Label6, "help");
    QTEST(layout.Label5, "status");
    // Depends on the window height only, so it needs no column: 501 - 80 = 421 puts it level with
    // the continue button.
    QCOMPARE(layout.BitBtn1, QRect(20, layout.Window.height() - 80, 97, 41));
    QCOMPARE(layout.Label3, QPoint(40, 100));
}

// The rows sit on both sides of each limit, as 800 and 1000 themselves still get the smaller size.
void TestKtoLayout::fontSizesFollowTheScreenWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fileList");
    QTest::addColumn<int>("namesList");
    QTest::addColumn<int>("help");
    QTest::newRow("800 wide: small fonts") << 800 << 10 << 10 << 8;
    QTest::newRow("801 wide: larger lists") << 801 << 12 << 11 << 8;
    QTest::newRow("1000 wide: help still small") << 1000 << 12 << 11 << 8;
    QTest::newRow("1001 wide: larger help") << 1001 << 12 << 11 << 10;
}

void TestKtoLayout::fontSizesFollowTheScreenWidth() {
    QFETCH(int, width);
    // Only the width varies; the height stays at 700 in every row.
    const KtoLayout layout = ComputeKtoLayout(QRect(0, 0, width, 700), 100);
    QTEST(layout.FileListPointSize, "fileList");
    QTEST(layout.NamesListPointSize, "namesList");
    QTEST(layout.HelpPointSize, "help");
}

// Runs without an application object, so tests added here must not create widgets.
QTEST_APPLESS_MAIN(TestKtoLayout)
#include "tst_ktolayout.moc"
