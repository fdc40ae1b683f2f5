// The test screen's look: where every widget sits, its texts and fonts,
// and the indicators that show a run's progress without taking input.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>

#include "look/fonts.h"
#include "screenfixture.h"
#include "tasks/illustration.h"
#include "testrun/instructions.h"

// Builds the screen in a ScreenFixture and reads its widgets back by name, so renaming a widget
// breaks these tests as surely as moving it. Each test function, and each row of a table test,
// makes its own fixture, so label texts and positions do not carry over. The run state and task
// content are globals shared with the screen, and some tests set them directly before calling the
// screen's methods. Geometry, font and text fit tests choose the title size; the others use the
// fixture's default.
class TestScreenLookTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the font substitutions are in place before a screen
    // measures or draws any text.
    void initTestCase() { InstallFontSubstitutions(); }
    // FormCreate places the widgets by the layout of the title screen's size.
    void widgetsSitWhereTheExampleScreensPutThem_data();
    void widgetsSitWhereTheExampleScreensPutThem();
    // Wide title screens enlarge the task text, the instruction and the status line.
    void textFontsGrowOnWideScreens_data();
    void textFontsGrowOnWideScreens();
    // The status line's two lines and the instruction's lines fit their labels
    // whole, descenders included, at a size within a point of the design's.
    void textLinesFitTheirLabels_data();
    void textLinesFitTheirLabels();
    // The design texts keep their runs of blanks and their Latin look-alikes.
    void fixedTextsAreExactlyTheDesignTexts_data();
    void fixedTextsAreExactlyTheDesignTexts();
    void windowAndTitleLabelTexts();
    // The indicators take neither focus nor input; the hint can never be pressed.
    void indicatorsTakeNoInput();
    // Label7 keeps its right edge at x = 255 whatever its text.
    void indicatorsShowTheRunAndMaxLabelKeepsItsRightEdge();
    // Label13 is read back exactly as written, carriage return and all.
    void statusLineKeepsItsCarriageReturn();
    // Closing the screen during a run finishes the run.
    void closingDuringARunFinishesIt();
};

// Qt gives geometry relative to the parent widget, so Image2 at 4, 24 is a place inside its panel,
// while the window Test is given in screen coordinates.
void TestScreenLookTest::widgetsSitWhereTheExampleScreensPutThem_data() {
    QTest::addColumn<QSize>("title");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("geometry");
    const QSize small(800, 600), large(1024, 768);
    const auto row = [](QSize title, const char* widget, QRect geometry) {
        QTest::addRow("%dx%d %s", title.width(), title.height(), widget)
            << title << QString::fromLatin1(widget) << geometry;
    };
    row(small, "Test", QRect(0, 0, 800, 600));
    row(small, "Panel1", QRect(304, 2, 200, 55));
    row(small, "ProgressBar1", QRect(6, 33, 188, 11));
    row(small, "Edit2", QRect(93, 8, 30, 21));
    row(small, "Edit3", QRect(145, 8, 30, 21));
    row(small, "TrackBar1", QRect(547, 40, 250, 22));
    row(small, "Edit1", QRect(695, 0, 33, 21));
    row(small, "Edit4", QRect(120, 1, 31, 21));
    row(small, "TrackBar2", QRect(3, 45, 250, 16));
    row(small, "Image1", QRect(13, 33, 233, 15));
    row(small, "Label5", QRect(2, 20, 258, 13));
    row(small, "Panel2", QRect(5, 65, 790, 120));
    row(small, "Label10", QRect(9, 24, 769, 84));
    row(small, "Panel4", QRect(5, 539, 790, 60));
    row(small, "Label11", QRect(10, 5, 775, 52));
    row(small, "SpeedButton1", QRect(5, 501, 89, 33));
    row(small, "Panel5", QRect(5, 190, 525, 306));
    row(small, "Button1", QRect(431, 501, 99, 33));
    row(small, "Panel3", QRect(540, 190, 256, 306));
    row(small, "Image2", QRect(4, 24, 244, 282));
    row(small, "Label12", QRect(540, 497, 256, 93));
    row(small, "Label13", QRect(99, 501, 337, 33));
    row(small, "OptionRadio9", QRect(5, 271, 514, 17));
    row(small, "InputEdit2", QRect(102, 63, 320, 21));
    row(large, "Test", QRect(50, 50, 925, 669));
    row(large, "Panel1", QRect(366, 2, 231, 55));
    row(large, "Panel5", QRect(5, 203, 650, 362));
    row(large, "Button1", QRect(556, 570, 99, 33));
    row(large, "Panel3", QRect(665, 203, 256, 362));
    row(large, "Image2", QRect(4, 24, 244, 338));
    row(large, "Label12", QRect(665, 566, 256, 93));
    row(large, "Label13", QRect(99, 570, 462, 33));
    row(large, "OptionCheck2", QRect(5, 60, 639, 17));
}

void TestScreenLookTest::widgetsSitWhereTheExampleScreensPutThem() {
    QFETCH(QSize, title);
    QFETCH(QString, widget);
    QFETCH(QRect, geometry);
    ScreenFixture f(title);
    QWidget* w = widget == u"Test" ? f.screen.get() : f.find<QWidget>(widget);
    QCOMPARE(w->geometry(), geometry);
    // Both title sizes have an Image2 row, 244x282 and 244x338, so an image of fixed height would
    // fail one of them.
    if (widget == u"Image2")
        QCOMPARE(IllustrationImage().size(), geometry.size()); // the task bank draws at this size
}

// Both rows are 700 high, so the width alone moves the sizes across the border.
void TestScreenLookTest::textFontsGrowOnWideScreens_data() {
    QTest::addColumn<QSize>("title");
    QTest::addColumn<int>("label10");
    QTest::addColumn<int>("smaller");
    QTest::newRow("1000 wide, small fonts") << QSize(1000, 700) << 10 << 9;
    QTest::newRow("1001 wide, large fonts") << QSize(1001, 700) << 12 << 11;
}

void TestScreenLookTest::textFontsGrowOnWideScreens() {
    QFETCH(QSize, title);
    QFETCH(int, label10);
    QFETCH(int, smaller);
    ScreenFixture f(title);
    QCOMPARE(f.find<QLabel>("Label10")->font().pointSize(), label10);
    QCOMPARE(f.find<QLabel>("Label11")->font().pointSize(), smaller);
    QCOMPARE(f.find<QLabel>("Label13")->font().pointSize(), smaller);
    QCOMPARE(f.find<QLineEdit>("InputEdit1")->font().pointSize(), 8); // the window's font
}

// Makes 20 rows: four title sizes, each with the status line and four instruction kinds. The sizes
// lie on both sides of the width of 1000, where the design's font size changes.
void TestScreenLookTest::textLinesFitTheirLabels_data() {
    QTest::addColumn<QSize>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("kind"); // the instruction shown; -1 for the status line
    for (const QSize title :
         {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080)}) {
        QTest::addRow("%dx%d status line", title.width(), title.height())
            << title << "Label13" << -1;
        for (const int kind : {akSeveral, akOne, akNumber, akTwoNumbers})
            QTest::addRow("%dx%d instruction %d", title.width(), title.height(), kind)
                << title << "Label11" << kind;
    }
}

void TestScreenLookTest::textLinesFitTheirLabels() {
    QFETCH(QSize, title);
    QFETCH(QString, label);
    QFETCH(int, kind);
    ScreenFixture f(title);
    if (kind < 0) {
        f.screen->setStatusText(
            QStringLiteral("Тэст праходзіць\rЎладзіслаў Дубоўка-Шчупакоў (9у)"));
    } else {
        f.showSampleTask(kind);
        // The order matters: the sample task is set up first, then its instruction is replaced by
        // the one for this kind, and showTaskWidgets brings it to the label. The result is
        // dereferenced, so the table may list only kinds that have an instruction.
        TaskContent.Instruction = *InstructionFor(static_cast<std::uint8_t>(kind));
        f.screen->showTaskWidgets();
    }
    auto* l = f.find<QLabel>(label);
    const int designPt = title.width() > 1000 ? 11 : 9;
    // The font may shrink by up to one point to fit, so 8 to 9 passes at 800x600 and 10 to 11 at
    // 1024x768. The size is read with pointSizeF because a fitted size need not be whole.
    QVERIFY2(l->font().pointSizeF() <= designPt && l->font().pointSizeF() >= designPt - 1,
             qPrintable(QString::number(l->font().pointSizeF())));
    const QRect inside = l->contentsRect();
    int flags = int(l->alignment());
    // The measuring must break lines as the label does; without the wrap flag a long instruction
    // would count as one line and appear to fit.
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    // The returned rectangle can be taller than the one passed in, and that overflow is what the
    // next check catches.
    const QRect text = QFontMetrics(l->font()).boundingRect(inside, flags, l->text());
    QVERIFY2(text.height() <= inside.height(),
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(text.height()).arg(inside.height())));
    // Inside the instruction panel's bevels, too.
    const int panelInside = l->parentWidget()->height() - 4;
    // Adding the label's y turns the bottom of the text into a panel coordinate. At 800x600 the
    // panel is 60 high, so the limit is 56; with the label at y 5, the text's bottom must stay
    // below 51, slightly stricter than the label's own height of 52.
    if (label == u"Label11")
        QVERIFY(l->y() + text.bottom() < panelInside);
}

// The long runs of blanks in Label3 and Label4 are gaps for the edit fields placed over them: at
// 800x600 Label4 starts at x 25 and Edit2 covers 93 to 122. Changing a run would move the words
// under a field.
void TestScreenLookTest::fixedTextsAreExactlyTheDesignTexts_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("text");
    // Copied from the design: "бaлаў" has a Latin a, "c з" a Latin c.
    QTest::newRow("Label6 with the full score")
        << "Label6" << QStringLiteral("Сума  бaлаў:                  з") + QStringLiteral(" 20");
    QTest::newRow("Label3 with the time reserve")
        << "Label3" << QStringLiteral("Запас часу:                 c з") + QStringLiteral(" 600");
    QTest::newRow("Label4") << "Label4" << QStringLiteral("Заданне          з");
    QTest::newRow("Label5 marks")
        << "Label5"
        << QStringLiteral("    0  1    2     3      4      5      6      7      8      9     10");
    QTest::newRow("Label8") << "Label8" << QStringLiteral("Тэкст задання");
    QTest::newRow("Label9") << "Label9" << QStringLiteral("Вобласць адказаў");
    QTest::newRow("Label14") << "Label14" << QStringLiteral("Ілюстрацыя.");
    QTest::newRow("Label1") << "Label1"
                            << "600";
    QTest::newRow("Label2") << "Label2"
                            << "0";
    QTest::newRow("Label7 before the first run") << "Label7"
                                                 << "(max 0)";
    QTest::newRow("Edit1") << "Edit1"
                           << "600";
    QTest::newRow("Edit2") << "Edit2"
                           << "0";
    QTest::newRow("Edit3") << "Edit3"
                           << "3";
    QTest::newRow("Edit4") << "Edit4"
                           << "0";
    QTest::newRow("SpeedButton1") << "SpeedButton1" << QStringLiteral("Падказка");
    QTest::newRow("Button1") << "Button1" << QStringLiteral("Далей");
}

void TestScreenLookTest::fixedTextsAreExactlyTheDesignTexts() {
    QFETCH(QString, widget);
    QFETCH(QString, text);
    ScreenFixture f;
    QWidget* w = f.find<QWidget>(widget);
    QString shown;
    // Labels, fields and buttons share no base class with a text method, so the casts are tried in
    // turn; QAbstractButton covers both the push button and the tool button. A widget of another
    // type leaves shown empty and fails, as no row expects an empty text.
    if (auto* label = qobject_cast<QLabel*>(w))
        shown = label->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
        shown = edit->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        shown = button->text();
    QCOMPARE(shown, text);
}

void TestScreenLookTest::windowAndTitleLabelTexts() {
    ScreenFixture f;
    QCOMPARE(f.screen->windowTitle(), QStringLiteral("Тест по астрономии №1"));
    QVERIFY(f.screen->windowFlags().testFlag(Qt::FramelessWindowHint));
    const QLabel* title = f.find<QLabel>("Label12");
    // The label holds its lines in one text, so splitting at the line feed checks the number of
    // lines as well as the words.
    const QStringList lines = title->text().split(u'\n');
    QCOMPARE(lines,
             (QStringList{QStringLiteral("Фізіка, 9 клас."),
                          QStringLiteral("Вектары, дзеянні над імі"), QStringLiteral("Зарвіль")}));
    QVERIFY(title->alignment().testFlag(Qt::AlignHCenter));
}

void TestScreenLookTest::indicatorsTakeNoInput() {
    ScreenFixture f;
    // A widget also counts as disabled when its parent is, so Edit2 and Edit3 can pass through
    // Panel1 alone.
    for (const char* name : {"Panel1", "Edit1", "Edit4", "TrackBar1", "TrackBar2", "SpeedButton1",
                             "Edit2", "Edit3", "ProgressBar1"})
        QVERIFY2(!f.find<QWidget>(name)->isEnabled(), name);
    // Edit2 and Edit3 sit on the disabled Panel1 but look like enabled fields.
    const QPalette fieldLook = f.find<QLineEdit>("Edit2")->palette();
    // The disabled text colour has to equal the active one, or the numbers would be drawn greyed.
    QCOMPARE(fieldLook.color(QPalette::Disabled, QPalette::Text),
             fieldLook.color(QPalette::Active, QPalette::Text));
    auto* hint = f.find<QToolButton>("SpeedButton1");
    QCOMPARE(hint->focusPolicy(), Qt::NoFocus);
    QCOMPARE(hint->iconSize(), QSize(16, 16));
    QVERIFY(!hint->icon().pixmap(16, QIcon::Disabled).isNull());
    QSignalSpy clicks(hint, &QToolButton::clicked);
    // A disabled button ignores mouse and key events, so the click and the Space key, which would
    // press an enabled button, must leave the count at 0.
    QTest::mouseClick(hint, Qt::LeftButton);
    QTest::keyClick(hint, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(f.find<QLabel>("Image1")->pixmap().size(), QSize(233, 15));
    QCOMPARE(f.find<QSlider>("TrackBar1")->tickInterval(), 30);
    QCOMPARE(f.find<QSlider>("TrackBar1")->tickPosition(), QSlider::TicksAbove);
    QCOMPARE(f.find<QSlider>("TrackBar2")->tickPosition(), QSlider::NoTicks);
}

void TestScreenLookTest::indicatorsShowTheRunAndMaxLabelKeepsItsRightEdge() {
    ScreenFixture f;
    auto* max = f.find<QLabel>("Label7");
    // The three numbers go to different widgets: 2 to ProgressBar1 and Edit2, 11 to TrackBar2 and
    // Edit4, and 20 to Label7.
    f.screen->showIndicators(2, 11, 20);
    QCOMPARE(max->text(), u"(max 20)");
    QCOMPARE(max->x() + max->width(), 255);
    // Keeping the old left edge lets the test show that a shorter text starts further right;
    // together with the fixed right edge this proves that the label was both resized and moved.
    const int wideLeft = max->x();
    f.screen->showIndicators(2, 7, 9);
    QCOMPARE(max->text(), u"(max 9)");
    QCOMPARE(max->x() + max->width(), 255);
    QVERIFY(max->x() > wideLeft);
    QCOMPARE(f.find<QProgressBar>("ProgressBar1")->value(), 2);
    QCOMPARE(f.find<QLineEdit>("Edit2")->text(), u"2");
    QCOMPARE(f.find<QSlider>("TrackBar2")->value(), 7);
    QCOMPARE(f.find<QLineEdit>("Edit4")->text(), u"7");
    // The slider runs against the field: out of 600, a remainder of 599 puts TrackBar1 at 1, the
    // time used, while Edit1 shows the time left.
    f.screen->showTimeLeft(599);
    QCOMPARE(f.find<QSlider>("TrackBar1")->value(), 1);
    QCOMPARE(f.find<QLineEdit>("Edit1")->text(), u"599");
}

void TestScreenLookTest::statusLineKeepsItsCarriageReturn() {
    ScreenFixture f;
    const QString status = QStringLiteral("Тэст праходзіць\r9 \"Б\" клас  Петрусь Броўка");
    f.screen->setStatusText(status);
    QCOMPARE(f.screen->statusText(), status);
    // The label holds a line feed where statusText gives back the carriage return, so code that
    // needs the original string must ask the screen and not the label.
    QCOMPARE(f.find<QLabel>("Label13")->text().split(u'\n').size(), 2);
    // Plain text format keeps Qt from treating a name that contains markup signs as rich text.
    QCOMPARE(f.find<QLabel>("Label13")->textFormat(), Qt::PlainText);
}

void TestScreenLookTest::closingDuringARunFinishesIt() {
    ScreenFixture f;
    // Sets the running state by hand, without activating the screen, so that the close below has a
    // run to finish.
    TestRun.Finished = false;
    f.screen->close();
    QVERIFY(TestRun.Finished);
    QVERIFY(!f.screen->isVisible());
}

QTEST_MAIN(TestScreenLookTest)
#include "tst_testscreenlook.moc"
