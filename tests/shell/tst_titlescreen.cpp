/*
 * Checks the title window, built on its own: its look, its answers to keys, clicks and close
 * requests, and how it comes to the front. Each test builds a TForm0 through LoneScreen with the
 * hooks in m_flow, so opening the registration just raises m_registrations, which the test then
 * reads. The expected coordinates rest on the 1024 by 768 bounds pinned once at the start; init
 * adds the seed, a fresh folder and a zero count before a test builds its window. Tests that send
 * input first show the window and wait until it is exposed.
 */
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "lonescreen.h"
#include "look/bevel.h"
#include "look/fonts.h"
#include "platform/cp1251.h"
#include "screeninfront.h"
#include "shell/title_u.h"
#include "shell/titlebandpart.h"
#include "shell/titletexts.h"
#include "standinboxes.h"
#include "titletestfixture.h"
#include "widgetbyname.h"

class TestTitleScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The window fills the title bounds, has no frame and carries its design names.
    void windowIsBorderlessAndNamed();
    // Labels stand where the layout puts them, in the substituted fonts.
    void labelsArePlacedAndStyled();
    // Esc opens the question box; only Yes ends the program.
    void escapeAsksBeforeQuitting_data();
    void escapeAsksBeforeQuitting();
    // Ordinary keys open the registration; control keys do nothing.
    void keysOpenTheRegistrationOrNothing_data();
    void keysOpenTheRegistrationOrNothing();
    // A held key opens the registration once.
    void heldKeyOpensTheRegistrationOnce();
    // A mouse click does nothing.
    void mouseClickDoesNothing();
    // A close request of the window system closes at once without asking.
    void closeRequestClosesWithoutAsking();
    // ShowTitle brings the title forward and leaves other windows as they are.
    void showTitleLeavesOtherScreensAlone();

private:
    // Outlives the single tests: init pins the seed on this same object, and the title bounds set
    // at the start stay in force.
    std::unique_ptr<PinnedMachine> m_screen;
    std::unique_ptr<ScratchWorkingDir> m_dir;
    // LoneScreen takes a copy when it is built, so a hook changed afterwards does not reach a
    // title that already exists.
    ScreenFlowHooks m_flow;
    int m_registrations = 0;
};

void TestTitleScreen::initTestCase() {
    InstallFontSubstitutions();
    m_screen = std::make_unique<PinnedMachine>(MachinePin{.titleBounds = QRect(0, 0, 1024, 768)});
}

// QtTest calls this before each test and before each row of a data-driven one, so no count carries
// over from the row before.
void TestTitleScreen::init() {
    m_dir = std::make_unique<ScratchWorkingDir>();
    m_screen->pin({.randomSeed = TitleSeed});
    m_registrations = 0;
    // The hook captures `this`, so the title's copy of it still counts in this object's
    // m_registrations.
    m_flow.showRegistration = [this] { ++m_registrations; };
}

// Ends the old folder before init makes the next one; the assignment there would build the new
// folder first and destroy the old one after.
void TestTitleScreen::cleanup() {
    m_dir.reset();
}

void TestTitleScreen::windowIsBorderlessAndNamed() {
    LoneScreen<TForm0> title(m_flow);
    QCOMPARE(title.objectName(), QStringLiteral("Form0"));
    // Compared as the hex of its Windows-1251 bytes, so a letter that looks alike but has another
    // code fails too.
    QCOMPARE(ToCp1251(title.windowTitle()).toHex(),
             QByteArray("d2fbf2f3ebfcede0ff20e7e0f1f2e0a2eae0"));
    QVERIFY(title.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(title.isWindow());
    QCOMPARE(title.geometry(), QRect(0, 0, 1024, 768));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(title.findChild<Bevel*>(QStringLiteral("Bevel%1").arg(i)));
    for (int i = 1; i <= 7; ++i)
        QVERIFY(title.findChild<QLabel*>(QStringLiteral("Label%1").arg(i)));
    const auto* Bevel1 = Widget<Bevel>(&title, "Bevel1");
    const auto* Bevel4 = Widget<Bevel>(&title, "Bevel4");
    // The box lies 140 pixels inside the window on each side: its right edge is 140 + 744 = 884
    // and its lower edge 140 + 488 = 628. The label positions are measured from these edges.
    QCOMPARE(Bevel1->geometry(), QRect(140, 140, 744, 488));
    QCOMPARE(Bevel1->bevelShape(), Bevel::Shape::Box);
    QCOMPARE(Bevel1->bevelStyle(), Bevel::Style::Lowered);
    QCOMPARE(Bevel4->bevelStyle(), Bevel::Style::Raised);
    auto* timer = Widget<QTimer>(&title, "Timer2");
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 99);
    // The title is not shown in this test, so the timer has to run from construction on.
    QVERIFY(timer->isActive());
    QCOMPARE(title.Ticker().TickerCount(), 57);
    QCOMPARE(title.Ticker().TickerText().size(), 87);
    QCOMPARE(title.ChannelSteps(), (Rgb{10, 10, 10}));
    // Ties the widget to the layout; the next line ties the layout to numbers, so together they
    // fix where the ticker stands.
    QCOMPARE(Widget<TitleBandPart>(&title, "TickerBand")->geometry(), title.Layout().tickerRect);
    QCOMPARE(title.Layout().tickerRect, QRect(140, 649, 744, 22));
    // The top band takes 52 rows and the bottom one 51, hence 103: the left part covers rows 52 to
    // 716, and row 717 is 768 - 717 = 51 from the lower edge.
    QCOMPARE(Widget<TitleBandPart>(&title, "FrameBandLeft")->geometry(),
             QRect(0, 52, 52, 768 - 103));
}

void TestTitleScreen::labelsArePlacedAndStyled() {
    LoneScreen<TForm0> title(m_flow);
    auto* Label1 = Widget<QLabel>(&title, "Label1");
    auto* Label2 = Widget<QLabel>(&title, "Label2");
    auto* Label3 = Widget<QLabel>(&title, "Label3");
    auto* Label4 = Widget<QLabel>(&title, "Label4");
    auto* Label5 = Widget<QLabel>(&title, "Label5");
    auto* Label6 = Widget<QLabel>(&title, "Label6");
    auto* Label7 = Widget<QLabel>(&title, "Label7");
    QCOMPARE(Label1->geometry(), QRect(239, 77, 537, 49));
    QCOMPARE(Label4->geometry(), QRect(176, 276, 673, 217));
    QCOMPARE(Label1->text(), TitleTexts::Heading());
    QCOMPARE(Label4->text().split(QLatin1Char('\n')),
             (QStringList{TitleTexts::TopicFirstLine(), TitleTexts::TopicSecondLine()}));
    QCOMPARE(Label2->pos(), QPoint(170, 170));
    // x plus width is the edge just past the label, here 854, whatever width the font gives the
    // text. QRect::right() would be one less.
    QCOMPARE(Label3->geometry().x() + Label3->width(), 884 - 30);
    QCOMPARE(Label6->geometry().x() + Label6->width(), 884 - 30);
    QCOMPARE(Label5->y() + Label5->height(), 628 - 40);
    QCOMPARE(Label6->y(), Label5->y());
    QCOMPARE(Label7->y(), Label5->y());
    // The middle of the label stands 5 pixels right of the window's middle, 1024 / 2 = 512.
    QCOMPARE(Label7->x() + Label7->width() / 2, 512 + 5);
    // The edge checks above would also hold for a label of no size.
    QVERIFY(Label2->width() > 0 && Label5->height() > 0);

    // QFontInfo tells the font really found, while font() tells the one asked for, so this fails
    // when the substitution or the installed font is absent.
    QVERIFY(QFontInfo(Label1->font()).family().startsWith(QStringLiteral("Z003")));
    // A QFont holds its size in pixels or in points and gives -1 for the other, so these checks
    // also fix the unit: Label4 is set in points.
    QCOMPARE(Label1->font().pixelSize(), 37);
    QVERIFY(Label1->font().underline());
    QVERIFY(QFontInfo(Label4->font()).family().startsWith(QStringLiteral("Liberation Serif")));
    QCOMPARE(Label4->font().pointSize(), 48);
    QVERIFY(QFontInfo(Label5->font()).family().startsWith(QStringLiteral("Liberation Sans")));
    QCOMPARE(Label7->font().pixelSize(), 17);
    QCOMPARE(Label4->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(!Label1->autoFillBackground());
}

void TestTitleScreen::escapeAsksBeforeQuitting_data() {
    // 0 is QMessageBox::NoButton, so it cannot be mistaken for a real answer.
    QTest::addColumn<int>("answer"); // a QMessageBox button, or 0 to close the box with Esc
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("No keeps the title open") << int(QMessageBox::No) << true;
    QTest::newRow("Esc on the box keeps the title open") << 0 << true;
    QTest::newRow("Yes closes the title") << int(QMessageBox::Yes) << false;
}

void TestTitleScreen::escapeAsksBeforeQuitting() {
    QFETCH(int, answer);
    QFETCH(bool, stillOpen);
    LoneScreen<TForm0> title(m_flow);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QString seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons seenButtons;
    // Set before the key is sent, because the box holds up keyClick until it is answered; the
    // timer fires inside the box's own event loop, notes what it shows and closes it.
    QTimer::singleShot(50, this, [&] {
        auto* box = OpenBox();
        QVERIFY(box);
        seenText = box->text();
        seenIcon = box->icon();
        seenButtons = box->standardButtons();
        if (answer)
            box->button(QMessageBox::StandardButton(answer))->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::keyClick(&title, Qt::Key_Escape);
    QCOMPARE(ToCp1251(seenText), ToCp1251(TitleTexts::QuitQuestion()));
    QCOMPARE(seenIcon, QMessageBox::Question);
    QCOMPARE(seenButtons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(title.isVisible(), stillOpen);
    // Closing the title must also stop its timer, and a refused question must leave it running.
    QCOMPARE(Widget<QTimer>(&title, "Timer2")->isActive(), stillOpen);
    QCOMPARE(m_registrations, 0);
}

void TestTitleScreen::keysOpenTheRegistrationOrNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("registrations");
    QTest::newRow("Tab does nothing") << int(Qt::Key_Tab) << 0;
    QTest::newRow("Enter does nothing") << int(Qt::Key_Return) << 0;
    QTest::newRow("Shift does nothing") << int(Qt::Key_Shift) << 0;
    QTest::newRow("Backspace does nothing") << int(Qt::Key_Backspace) << 0;
    QTest::newRow("menu key does nothing") << int(Qt::Key_Menu) << 0;
    QTest::newRow("Space opens") << int(Qt::Key_Space) << 1;
    QTest::newRow("letter opens") << int(Qt::Key_K) << 1;
    QTest::newRow("digit opens") << int(Qt::Key_7) << 1;
    QTest::newRow("arrow opens") << int(Qt::Key_Up) << 1;
    QTest::newRow("function key opens") << int(Qt::Key_F5) << 1;
}

void TestTitleScreen::keysOpenTheRegistrationOrNothing() {
    QFETCH(int, key);
    LoneScreen<TForm0> title(m_flow);
    int asked = 0;
    StandInBoxes boxes;
    // The comma counts the call first and then answers false.
    boxes.onAsk = [&](const QString&, const QString&) { return ++asked, false; };
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QTest::keyClick(&title, Qt::Key(key));
    // Compares with the "registrations" column of the current row.
    QTEST(m_registrations, "registrations");
    QCOMPARE(asked, 0);
    QVERIFY(title.isVisible());
}

void TestTitleScreen::heldKeyOpensTheRegistrationOnce() {
    LoneScreen<TForm0> title(m_flow);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    // Built by hand because the last argument, the auto-repeat flag, is what tells a held key from
    // a new press, and keyClick does not set it. sendEvent delivers at once, so the events may
    // live on the stack.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false);
    QApplication::sendEvent(&title, &first);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
        QApplication::sendEvent(&title, &again);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), false);
    QApplication::sendEvent(&title, &release);
    QCOMPARE(m_registrations, 1);
    // A fresh press after letting go opens it again.
    QTest::keyClick(&title, Qt::Key_A);
    // A title that merely ignored every press after its first would stay at 1.
    QCOMPARE(m_registrations, 2);
}

void TestTitleScreen::mouseClickDoesNothing() {
    LoneScreen<TForm0> title(m_flow);
    int asked = 0;
    StandInBoxes boxes;
    boxes.onAsk = [&](const QString&, const QString&) { return ++asked, true; };
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    // The three clicks hit the ground outside the box, a label (in its own coordinates) and the
    // band at the top, the last with the right button.
    QTest::mouseClick(&title, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(Widget<QLabel>(&title, "Label4"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&title, Qt::RightButton, {}, QPoint(500, 20));
    QCOMPARE(m_registrations, 0);
    QCOMPARE(asked, 0);
    QVERIFY(title.isVisible());
}

void TestTitleScreen::closeRequestClosesWithoutAsking() {
    // The picture must be in the working folder, written out and closed, before the title is
    // built; its pixels do not matter, just that it loads.
    QFile bmp(QStringLiteral("bor6.bmp"));
    QImage(4, 4, QImage::Format_RGB32).save(&bmp, "BMP");
    bmp.close();
    LoneScreen<TForm0> title(m_flow);
    int asked = 0;
    StandInBoxes boxes;
    boxes.onAsk = [&](const QString&, const QString&) { return ++asked, false; };
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QVERIFY(title.Background().HasPicture());
    QVERIFY(title.close());
    QCOMPARE(asked, 0);
    QVERIFY(!title.isVisible());
    // Closing lets the background picture go, though the title object itself lives until the test
    // ends.
    QVERIFY(!title.Background().HasPicture());
}

void TestTitleScreen::showTitleLeavesOtherScreensAlone() {
    LoneScreen<TForm0> title(m_flow);
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QWidget other(nullptr, Qt::Window | Qt::FramelessWindowHint);
    other.setGeometry(50, 50, 925, 669);
    other.show();
    other.activateWindow();
    // Activation comes later from the window system. Without this wait the title could still be
    // active from its own show, and the check after ShowTitle would prove nothing.
    QTRY_VERIFY(other.isActiveWindow());
    title.ShowTitle();
    QTRY_VERIFY(title.isActiveWindow());
    QVERIFY(other.isVisible());
    QCOMPARE(other.geometry(), QRect(50, 50, 925, 669));
    // The focus must be on the title itself and not on a child, so that keys reach it.
    QVERIFY(title.hasFocus());
}

QTEST_MAIN(TestTitleScreen)
#include "tst_titlescreen.moc"
