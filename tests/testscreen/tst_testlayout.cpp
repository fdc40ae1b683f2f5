// The test screen's geometry against the two example screens, number for
// number, and at the borders where the bounds and the fonts change.
#include <QTest>

#include "testscreen/testlayout.h"

namespace {
// Measured widths of the three headings and the empty input label.
const SelfSizedWidths Widths{80, 100, 70, 3};

// Turns a widget name from a table row into its rectangle. Some labels are bare points in the
// layout, so they are wrapped with QSize(), whose sides are -1, and only their left and top mean
// anything. The names are plain strings: a widget added to TestLayout needs its own line here
// before a row can use it.
QRect Pick(const TestLayout& l, const QString& name) {
    const std::pair<const char*, QRect> rects[] = {
        {"window", l.window},
        {"Panel1", l.Panel1},
        {"ProgressBar1", l.ProgressBar1},
        {"Edit2", l.Edit2},
        {"Edit3", l.Edit3},
        {"Label4", QRect(l.Label4, QSize())},
        {"TrackBar1", l.TrackBar1},
        {"Label1", QRect(l.Label1, QSize())},
        {"Label2", QRect(l.Label2, QSize())},
        {"Label3", QRect(l.Label3, QSize())},
        {"Edit1", l.Edit1},
        {"Edit4", l.Edit4},
        {"TrackBar2", l.TrackBar2},
        {"Image1", l.Image1},
        {"Label5", l.Label5},
        {"Panel2", l.Panel2},
        {"Label10", l.Label10},
        {"Panel4", l.Panel4},
        {"Label11", l.Label11},
        {"SpeedButton1", l.SpeedButton1},
        {"Panel5", l.Panel5},
        {"Button1", l.Button1},
        {"Panel3", l.Panel3},
        {"Image2", l.Image2},
        {"Label12", l.Label12},
        {"Label13", l.Label13},
        {"InputEdit1", l.InputEdit1},
        {"InputEdit2", l.InputEdit2},
        {"InputLabel1", l.InputLabel1},
        {"Label8", QRect(l.Label8, QSize())},
        {"Label9", QRect(l.Label9, QSize())},
        {"Label14", QRect(l.Label14, QSize())},
        {"OptionCheck1", l.option(1)},
        {"OptionCheck9", l.option(9)},
    };
    for (const auto& [key, rect] : rects)
        if (name == QLatin1String(key))
            return rect;
    // A name missing from the list aborts the whole run, so a misspelt row cannot pass as an empty
    // rectangle; qFatal does not return, so no value is needed after it.
    qFatal("no rectangle named %s", qPrintable(name));
}

// -1 marks a number that the row does not check.
void Row(const QSize& title, const char* widget, int left, int top, int width, int height) {
    // The row name joins the title size and the widget, as in "800x600 Panel1", which keeps names
    // distinct between the two screens.
    QTest::addRow("%dx%d %s", title.width(), title.height(), widget)
        << title << QString::fromLatin1(widget) << left << top << width << height;
}
} // namespace

// Feeds title screen rectangles to ComputeTestLayout and compares the numbers. The label widths
// are constants instead of measurements, so the results do not depend on the fonts of the machine.
class TestLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Every rectangle that the two example screens give, number for number.
    void rectanglesMatchTheExampleScreens_data();
    void rectanglesMatchTheExampleScreens();
    // Tall title screens give an inset window; wide ones the larger fonts.
    void boundsAndFontsChangeJustAboveTheBorders_data();
    void boundsAndFontsChangeJustAboveTheBorders();
    // The illustration column keeps its width and its place at the right edge.
    void illustrationColumnIsFixedWhateverTheWidth();
};

// The numbers hang together, which matters when one has to change: at 800x600 Panel2 ends at 65 +
// 120 = 185, Panel5 starts 5 lower at 190 and ends at 496, and the buttons start 5 below that at
// 501.
void TestLayoutTest::rectanglesMatchTheExampleScreens_data() {
    QTest::addColumn<QSize>("title");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const QSize small(800, 600);
    Row(small, "window", 0, 0, 800, 600);
    Row(small, "Panel1", 304, 2, 200, 55);
    Row(small, "ProgressBar1", 6, 33, 188, 11);
    Row(small, "Label4", 25, 8, -1, -1);
    Row(small, "Edit2", 93, 8, 30, 21);
    Row(small, "Edit3", 145, 8, 30, 21);
    Row(small, "TrackBar1", 547, 40, 250, 22);
    Row(small, "Label1", 552, 25, -1, -1);
    Row(small, "Label2", 780, 25, -1, -1);
    Row(small, "Label3", 575, 2, -1, -1);
    Row(small, "Edit1", 695, 0, 33, 21);
    Row(small, "Edit4", 120, 1, 31, 21);
    Row(small, "TrackBar2", 3, 45, 250, 16);
    Row(small, "Image1", 13, 33, 233, 15);
    Row(small, "Label5", 2, 20, 258, 13);
    Row(small, "Panel2", 5, 65, 790, 120);
    Row(small, "Label10", 9, 24, 769, 84);
    Row(small, "Panel4", 5, 539, 790, 60);
    Row(small, "Label11", 10, 5, 775, 52);
    Row(small, "SpeedButton1", 5, 501, 89, 33);
    Row(small, "Panel5", 5, 190, 525, 306);
    Row(small, "Button1", 431, 501, 99, 33);
    Row(small, "Panel3", 540, 190, 256, 306);
    Row(small, "Image2", 4, 24, 244, 282);
    Row(small, "Label12", 540, 497, 256, 93);
    Row(small, "Label13", 99, 501, 337, 33);
    // Headings centred on their panels from the measured widths.
    Row(small, "Label8", 350, 8, -1, -1);
    // The halves are whole numbers: (525 - 100) / 2 gives 212 inside Panel5 and, for Label14, (256
    // - 70) / 2 gives 93 inside Panel3.
    Row(small, "Label9", 212, 5, -1, -1);
    Row(small, "Label14", 93, 8, -1, -1);
    // The answer area: pitch 31, fields 40 x 8 points wide and centred.
    Row(small, "OptionCheck1", 5, 23, 514, 17);
    // Eight pitches below the first option: 23 + 8 * 31 = 271. At the large size the pitch is 37,
    // which gives 319.
    Row(small, "OptionCheck9", 5, 271, 514, 17);
    Row(small, "InputEdit1", 102, 23, 320, 21);
    Row(small, "InputEdit2", 102, 63, 320, 21);
    // The measured width of 3 puts the empty label directly left of the field: 102 - 3 = 99.
    Row(small, "InputLabel1", 99, 23, 3, 21);

    const QSize large(1024, 768);
    // The window starts 50 inside the title screen and is 99 smaller each way: 1024 - 99 = 925.
    // The rows after it are measured inside the window or a panel, so the inset does not show in
    // them.
    Row(large, "window", 50, 50, 925, 669);
    Row(large, "Panel1", 366, 2, 231, 55);
    Row(large, "Panel2", 5, 65, 915, 133);
    Row(large, "Panel4", 5, 608, 915, 60);
    Row(large, "SpeedButton1", 5, 570, 89, 33);
    Row(large, "Button1", 556, 570, 99, 33);
    Row(large, "Panel5", 5, 203, 650, 362);
    Row(large, "Panel3", 665, 203, 256, 362);
    Row(large, "Image2", 4, 24, 244, 338);
    Row(large, "Label12", 665, 566, 256, 93);
    Row(large, "Label13", 99, 570, 462, 33);
    Row(large, "OptionCheck9", 5, 319, 639, 17);
}

void TestLayoutTest::rectanglesMatchTheExampleScreens() {
    QFETCH(QSize, title);
    QFETCH(QString, widget);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    const QRect r = Pick(ComputeTestLayout(QRect(QPoint(0, 0), title), Widths), widget);
    QCOMPARE(r.left(), left);
    QCOMPARE(r.top(), top);
    // Skips the -1 of the rows for bare points, since the layout gives those labels no size.
    if (width >= 0)
        QCOMPARE(r.width(), width);
    if (height >= 0)
        QCOMPARE(r.height(), height);
}

void TestLayoutTest::boundsAndFontsChangeJustAboveTheBorders_data() {
    QTest::addColumn<QRect>("title");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<int>("label10Pt");
    QTest::addColumn<int>("smallerPt");
    QTest::addColumn<int>("optionPitch");
    QTest::newRow("800x600 covers the screen, small fonts")
        << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << 10 << 9 << 31;
    // The window is only 925 wide, yet the fonts are large: the border of 1000 applies to the
    // width of the title screen, not to that of the window.
    QTest::newRow("1024x768 inset, large fonts")
        << QRect(0, 0, 1024, 768) << QRect(50, 50, 925, 669) << 12 << 11 << 37;
    QTest::newRow("exactly 700 high keeps the full bounds")
        << QRect(0, 0, 900, 700) << QRect(0, 0, 900, 700) << 10 << 9 << 40;
    // One more pixel of height drops the window from 700 to 602 high, and so the pitch falls from
    // 40 to 31.
    QTest::newRow("701 high is inset by 50 and shrunk by 99")
        << QRect(0, 0, 900, 701) << QRect(50, 50, 801, 602) << 10 << 9 << 31;
    QTest::newRow("exactly 1000 wide keeps the small fonts")
        << QRect(0, 0, 1000, 650) << QRect(0, 0, 1000, 650) << 10 << 9 << 35;
    QTest::newRow("1001 wide gets the large fonts")
        << QRect(0, 0, 1001, 650) << QRect(0, 0, 1001, 650) << 12 << 11 << 35;
    QTest::newRow("title screen on a second monitor keeps its origin")
        << QRect(1920, 0, 1024, 768) << QRect(1970, 50, 925, 669) << 12 << 11 << 37;
}

void TestLayoutTest::boundsAndFontsChangeJustAboveTheBorders() {
    QFETCH(QRect, title);
    QFETCH(QRect, window);
    QFETCH(int, label10Pt);
    QFETCH(int, smallerPt);
    QFETCH(int, optionPitch);
    const TestLayout l = ComputeTestLayout(title, Widths);
    QCOMPARE(l.window, window);
    QCOMPARE(l.label10FontPt, label10Pt);
    QCOMPARE(l.label11FontPt, smallerPt);
    QCOMPARE(l.label13FontPt, smallerPt);
    QCOMPARE(l.optionPitch, optionPitch);
}

void TestLayoutTest::illustrationColumnIsFixedWhateverTheWidth() {
    // The list mixes screens up to 700 high, which the window fills, with taller ones, where it is
    // inset, so both rules for the bounds are tried.
    for (const QSize title : {QSize(640, 480), QSize(801, 600), QSize(1280, 1024),
                              QSize(1920, 1080), QSize(2560, 1440)}) {
        const TestLayout l = ComputeTestLayout(QRect(QPoint(0, 0), title), Widths);
        const int W = l.window.width();
        QCOMPARE(l.Panel3.width(), 256);
        // Left plus width is used because QRect::right() is one less. For the 1280x1024 title the
        // window is 1181 wide, so Panel3 starts at 921 and ends at 1177.
        QCOMPARE(l.Panel3.left() + l.Panel3.width(), W - 4);
        QCOMPARE(l.Image2.width(), 244);
        // Далей ends where the answer area ends.
        QCOMPARE(l.Button1.left() + l.Button1.width(), l.Panel5.left() + l.Panel5.width());
    }
}

QTEST_APPLESS_MAIN(TestLayoutTest)
#include "tst_testlayout.moc"
