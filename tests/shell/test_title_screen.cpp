/*
 * Drives a whole TForm0 as a user and the window system would, with key presses, clicks, close
 * requests, timer ticks and repaints, and checks what it shows and keeps. Before each test, init
 * pins the random seed, hooks the registration callback and moves to an empty folder, because the
 * form draws its colours and looks for bor6.bmp while it is built and painted. Rendering the form
 * into an image counts as a full repaint and changes the colour scheme, so PeakColor is read after
 * it. The tests that compare painted colours stop Timer2 first.
 */
#include <QAbstractButton>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/cp1251.h"
#include "platform/fonts.h"
#include "platform/randomsource.h"
#include "shell/screenflow.h"
#include "shell/title_u.h"
#include "shell/titlebandpart.h"
#include "shell/titlebevel.h"
#include "shell/titletexts.h"

namespace {
// Records the region of each paint event the title screen receives.
class PaintSpy : public QObject {
public:
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            regions << static_cast<QPaintEvent*>(event)->region();
        // False passes the event on, so the watched widget still paints itself.
        return false;
    }
};

QColor ToColour(const Rgb& c) {
    return QColor(c[ChannelR], c[ChannelG], c[ChannelB]);
}

// Paints the form and its children into an image at once, without showing a window or running the
// event loop. Each call goes through the form's own paint handling and so picks a new colour
// scheme.
QImage RenderWhole(TForm0& title) {
    QImage image(title.size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised memory; the loud fill makes a pixel that nothing painted
    // stand out.
    image.fill(Qt::magenta);
    title.render(&image);
    return image;
}

// A few points of plain background: off the band, the bevels and the labels.
const QList<QPoint> BackgroundPoints{{100, 100}, {101, 100}, {102, 101}, {110, 300}, {600, 210}};
} // namespace

// Qt Test calls the private slots by name. A slot ending in _data fills the table of the test it
// is named after, and that test then runs once for each row, with init before it and cleanup after
// it.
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
    // The band is dark at both edges and PeakColor in its middle.
    void repaintDrawsTheFrameBand();
    // A tick repaints only the band and the ticker and keeps the colour scheme.
    void tickRepaintsOnlyTheBands();
    // A full repaint draws a new colour scheme; the ticker shows the background until a tick.
    void fullRepaintPicksNewColours();
    // Any background file: the picture tiled from (0, 0), or a plain colour, never a crash.
    void backgroundIsTiledOrPlain_data();
    void backgroundIsTiledOrPlain();
    // ShowTitle brings the title forward and leaves other windows as they are.
    void showTitleLeavesOtherScreensAlone();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
    int m_registrations = 0;
};

// Both calls set state shared by the whole program and must come before the first TForm0 is built.
// The pixel positions in the tests are worked out for a window of 1024 by 768.
void TestTitleScreen::initTestCase() {
    InstallFontSubstitutions();
    SetTitleBounds(QRect(0, 0, 1024, 768));
}

void TestTitleScreen::init() {
    PinRandomSeed(20110901);
    m_registrations = 0;
    // The callback only counts, so no registration window opens. It captures this object, and
    // cleanup takes it away again.
    ScreenFlow().showRegistration = [this] { ++m_registrations; };
    // Each test runs in its own empty working directory (no bor6.bmp unless it writes one).
    m_dir = std::make_unique<QTemporaryDir>();
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
}

// The working directory moves back before m_dir deletes the folder, since some platforms refuse to
// remove the current directory. Qt Test calls this after a failed test too, so neither the pinned
// seed nor the callback leaks into the next one.
void TestTitleScreen::cleanup() {
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
    ScreenFlow().showRegistration = nullptr;
    UnpinRandomSeed();
}

void TestTitleScreen::windowIsBorderlessAndNamed() {
    TForm0 title;
    QCOMPARE(title.objectName(), QStringLiteral("Form0"));
    // Compared as cp1251 bytes in hex, so the check does not depend on the encoding of this source
    // file and a mismatch prints readably.
    QCOMPARE(ToCp1251(title.windowTitle()).toHex(),
             QByteArray("d2fbf2f3ebfcede0ff20e7e0f1f2e0a2eae0"));
    QVERIFY(title.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(title.isWindow());
    QCOMPARE(title.geometry(), QRect(0, 0, 1024, 768));
    for (int i = 1; i <= 5; ++i)
        QVERIFY(title.findChild<TitleBevel*>(QStringLiteral("Bevel%1").arg(i)));
    for (int i = 1; i <= 7; ++i)
        QVERIFY(title.findChild<QLabel*>(QStringLiteral("Label%1").arg(i)));
    // The box spans x 140 to 884 and y 140 to 628; the label checks in the next test measure from
    // these edges.
    QCOMPARE(title.Bevel1->geometry(), QRect(140, 140, 744, 488));
    QCOMPARE(title.Bevel1->shape(), TitleBevel::Shape::Box);
    QCOMPARE(title.Bevel1->style(), TitleBevel::Style::Lowered);
    QCOMPARE(title.Bevel4->style(), TitleBevel::Style::Raised);
    auto* timer = title.findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 99);
    QVERIFY(timer->isActive());
    QCOMPARE(title.Ticker().TickerCount(), 57);
    QCOMPARE(title.Ticker().TickerText().size(), 87);
    QCOMPARE(title.ChannelSteps(), (Rgb{10, 10, 10}));
    QCOMPARE(title.TickerBand->geometry(), title.Layout().tickerRect);
    QCOMPARE(title.Layout().tickerRect, QRect(140, 649, 744, 22));
    // The left strip lies between the top strip, 52 rows high, and the bottom one, which shows
    // only 51 rows because its outermost ring falls at y 768, outside the window. That leaves 768
    // - 52 - 51 = 665 rows.
    QCOMPARE(title.FrameBand[2]->geometry(), QRect(0, 52, 52, 768 - 103));
}

// Two wide labels are compared by their full rectangles. For the others only the anchored corner,
// edge or centre is checked, which holds whatever width the font gives the text.
void TestTitleScreen::labelsArePlacedAndStyled() {
    TForm0 title;
    QCOMPARE(title.Label1->geometry(), QRect(239, 77, 537, 49));
    QCOMPARE(title.Label4->geometry(), QRect(176, 276, 673, 217));
    QCOMPARE(title.Label1->text(), TitleTexts::Heading());
    QCOMPARE(title.Label4->text().split(QLatin1Char('\n')),
             (QStringList{TitleTexts::TopicFirstLine(), TitleTexts::TopicSecondLine()}));
    QCOMPARE(title.Label2->pos(), QPoint(170, 170));
    QCOMPARE(title.Label3->geometry().x() + title.Label3->width(), 884 - 30);
    QCOMPARE(title.Label6->geometry().x() + title.Label6->width(), 884 - 30);
    QCOMPARE(title.Label5->y() + title.Label5->height(), 628 - 40);
    QCOMPARE(title.Label6->y(), title.Label5->y());
    QCOMPARE(title.Label7->y(), title.Label5->y());
    // The middle of the window is x 512, and the label is centred 5 pixels to the right of it,
    // with its half width rounded down.
    QCOMPARE(title.Label7->x() + title.Label7->width() / 2, 512 + 5);
    QVERIFY(title.Label2->width() > 0 && title.Label5->height() > 0);

    // QFontInfo names the font the system really uses, while font() holds the one asked for, so
    // only the first can show that the substitution worked.
    QVERIFY(QFontInfo(title.Label1->font()).family().startsWith(QStringLiteral("Z003")));
    QCOMPARE(title.Label1->font().pixelSize(), 37);
    QVERIFY(title.Label1->font().underline());
    QVERIFY(
        QFontInfo(title.Label4->font()).family().startsWith(QStringLiteral("Liberation Serif")));
    QCOMPARE(title.Label4->font().pointSize(), 48);
    QVERIFY(QFontInfo(title.Label5->font()).family().startsWith(QStringLiteral("Liberation Sans")));
    QCOMPARE(title.Label7->font().pixelSize(), 17);
    QCOMPARE(title.Label4->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(!title.Label1->autoFillBackground());
}

void TestTitleScreen::escapeAsksBeforeQuitting_data() {
    QTest::addColumn<int>("answer"); // a QMessageBox button, or 0 to close the box with Esc
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("No keeps the title open") << int(QMessageBox::No) << true;
    QTest::newRow("Esc on the box keeps the title open") << 0 << true;
    QTest::newRow("Yes closes the title") << int(QMessageBox::Yes) << false;
}

// Pressing Esc opens a modal box whose own event loop holds up keyClick until the box is closed.
// The answer is therefore scheduled beforehand, and the timer delivers it from inside that loop.
void TestTitleScreen::escapeAsksBeforeQuitting() {
    QFETCH(int, answer);
    QFETCH(bool, stillOpen);
    TForm0 title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QString seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons seenButtons;
    // The delay leaves time for the box to open. Its text, icon and buttons are copied out here,
    // since the box is closed by the time keyClick returns.
    QTimer::singleShot(50, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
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
    QCOMPARE(title.Background().HasPicture(), false); // no bor6.bmp here either way
    QCOMPARE(title.Timer2->isActive(), stillOpen);
    QCOMPARE(m_registrations, 0);
}

// Each row is one key click, so the expected count is 0 or 1. The arrow and the function key type
// no character and still open the registration, so the rule cannot rest on typed text alone.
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
    TForm0 title;
    int asked = 0;
    // The comma expression counts the call and answers false. Replacing confirmQuit also keeps a
    // wrongly asked question from opening a modal box that would block the test.
    title.confirmQuit = [&] { return ++asked, false; };
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QTest::keyClick(&title, Qt::Key(key));
    QTEST(m_registrations, "registrations");
    QCOMPARE(asked, 0);
    QVERIFY(title.isVisible());
}

void TestTitleScreen::heldKeyOpensTheRegistrationOnce() {
    TForm0 title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    // Built by hand because the last argument, the auto-repeat flag, cannot be set through
    // QTest::keyClick.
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
    QCOMPARE(m_registrations, 2);
}

void TestTitleScreen::mouseClickDoesNothing() {
    TForm0 title;
    int asked = 0;
    title.confirmQuit = [&] { return ++asked, true; };
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QTest::mouseClick(&title, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseClick(title.Label4, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&title, Qt::RightButton, {}, QPoint(500, 20));
    QCOMPARE(m_registrations, 0);
    QCOMPARE(asked, 0);
    QVERIFY(title.isVisible());
}

// A real bor6.bmp is needed here, so that HasPicture can be seen to go from true to false when the
// form closes.
void TestTitleScreen::closeRequestClosesWithoutAsking() {
    QFile bmp(QStringLiteral("bor6.bmp"));
    QImage(4, 4, QImage::Format_RGB32).save(&bmp, "BMP");
    // Closing writes out the buffered bytes before the form looks for the file.
    bmp.close();
    TForm0 title;
    int asked = 0;
    title.confirmQuit = [&] { return ++asked, false; };
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QVERIFY(title.Background().HasPicture());
    QVERIFY(title.close());
    QCOMPARE(asked, 0);
    QVERIFY(!title.isVisible());
    QVERIFY(!title.Background().HasPicture());
}

// Samples mostly along row 400 and column 500. Ring n lies at x = n on the left but at x = 1024 -
// n on the right, so ring 25 is found at x 25 and at x 999.
void TestTitleScreen::repaintDrawsTheFrameBand() {
    TForm0 title;
    title.Timer2->stop();
    const QImage image = RenderWhole(title);
    QCOMPARE(title.FrameSize(), QSize(1024, 768));
    QVERIFY(IsAcceptablePeak(title.PeakColor()));
    const auto ramp = FrameRamp(title.PeakColor());
    const QColor peak = ToColour(title.PeakColor());
    QCOMPARE(image.pixelColor(0, 0), ramp[0]);
    QCOMPARE(image.pixelColor(12, 400), ramp[12]);
    QCOMPARE(image.pixelColor(25, 400), peak);
    QCOMPARE(image.pixelColor(26, 400), peak);
    QCOMPARE(image.pixelColor(51, 400), ramp[0]);
    QCOMPARE(image.pixelColor(500, 25), peak);
    QCOMPARE(image.pixelColor(1023, 400), ramp[1]); // ring 0 lies just outside
    QCOMPARE(image.pixelColor(1023 - 24, 400), peak);
    // The bottom follows the same rule as the right side: y 717 is 768 - 51, the innermost ring,
    // as dark as the outermost.
    QCOMPARE(image.pixelColor(500, 767 - 50), ramp[0]);
    QCOMPARE(image.pixelColor(52, 400), TitleBackground::PlainColour());
    QCOMPARE(image.pixelColor(1024 - 52, 400), TitleBackground::PlainColour());
}

// Calls the timer handler by hand and watches paint events through filters on the form and on its
// strips. The form's spy is never cleared, so one stray repaint in any tick fails the check after
// the loop.
void TestTitleScreen::tickRepaintsOnlyTheBands() {
    TForm0 title;
    // A live timer would add ticks of its own while the test waits, and the colour could then move
    // twice between two readings.
    title.Timer2->stop();
    QList<QWidget*> pieces(title.FrameBand.begin(), title.FrameBand.end());
    pieces << title.TickerBand;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QTest::qWait(50); // let the first paints and activation repaints settle
    PaintSpy screenSpy;
    title.installEventFilter(&screenSpy);
    std::vector<std::unique_ptr<PaintSpy>> pieceSpies;
    for (QWidget* piece : pieces) {
        pieceSpies.push_back(std::make_unique<PaintSpy>());
        piece->installEventFilter(pieceSpies.back().get());
    }
    for (int tick = 0; tick < 20; ++tick) {
        const Rgb before = title.PeakColor();
        for (auto& spy : pieceSpies)
            spy->regions.clear();
        title.Timer2Timer();
        // A tick's paint events arrive later through the event loop, so the check is retried until
        // each strip has had one.
        QTRY_VERIFY(std::all_of(pieceSpies.begin(), pieceSpies.end(),
                                [](const auto& spy) { return !spy->regions.isEmpty(); }));
        int moved = 0;
        for (int ch = 0; ch < 3; ++ch) {
            const int change = std::abs(title.PeakColor()[ch] - before[ch]);
            QVERIFY(change == 0 || change == 10);
            moved += change != 0;
        }
        // Zero is allowed because a tick that reverses a channel at its bound, such as 250 + 10
        // going over 255, moves none.
        QVERIFY(moved <= 1);
    }
    QVERIFY(screenSpy.regions.isEmpty()); // background, bevels and labels untouched
    QCOMPARE(title.TickRegion(), FrameBandRegion(title.size()) + title.Layout().tickerRect);
    QVERIFY(!title.TickRegion().intersects(title.Label4->geometry()));
    QVERIFY(!title.TickRegion().intersects(title.Bevel1->geometry()));

    // A tick paints the ticker band in PeakColor, its text starting with blanks.
    QImage ticker(title.TickerBand->size(), QImage::Format_RGB32);
    title.TickerBand->render(&ticker);
    QCOMPARE(ticker.pixelColor(1, 1), ToColour(title.PeakColor()));
    QCOMPARE(ticker.pixelColor(ticker.width() - 2, ticker.height() - 2),
             ToColour(title.PeakColor()));
}

// The pinned seed matters for the inequality below: with free draws, two schemes could agree by
// chance.
void TestTitleScreen::fullRepaintPicksNewColours() {
    TForm0 title;
    title.Timer2->stop();
    RenderWhole(title);
    const Rgb first = title.PeakColor();
    title.Timer2Timer();
    const QImage image = RenderWhole(title);
    QVERIFY(title.PeakColor() != first);
    QVERIFY(IsAcceptablePeak(title.PeakColor()));
    const QPoint inBand = title.Layout().tickerRect.center();
    QCOMPARE(image.pixelColor(inBand), TitleBackground::PlainColour());
    QCOMPARE(image.pixelColor(25, 400), ToColour(title.PeakColor()));
}

void TestTitleScreen::backgroundIsTiledOrPlain_data() {
    QTest::addColumn<QByteArray>("fileBytes"); // empty: write no file at all
    // Tells a missing file from one of zero bytes, since fileBytes is empty in both rows.
    QTest::addColumn<bool>("writeFile");
    QTest::addColumn<bool>("tiled");
    // Red tells the column (200, 210, 220) and green the row (180, 210), so a tile shifted by one
    // pixel gives a wrong colour.
    QImage checker(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            checker.setPixelColor(x, y, QColor(200 + 10 * x, 180 + 30 * y, 150));
    QByteArray checkerBmp;
    {
        QBuffer buffer(&checkerBmp);
        buffer.open(QIODevice::WriteOnly);
        checker.save(&buffer, "BMP");
    }
    QByteArray onePixelBmp;
    {
        QImage dot(1, 1, QImage::Format_RGB32);
        dot.fill(QColor(210, 190, 170));
        QBuffer buffer(&onePixelBmp);
        buffer.open(QIODevice::WriteOnly);
        dot.save(&buffer, "BMP");
    }
    QByteArray pngBytes;
    {
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        checker.save(&buffer, "PNG");
    }
    QTest::newRow("no file") << QByteArray() << false << false;
    QTest::newRow("empty file") << QByteArray() << true << false;
    QTest::newRow("garbage bytes") << QByteArray("BM\x10\0\0\0garbage", 15) << true << false;
    // A BMP file starts with a 14-byte and usually a 40-byte header, so 40 bytes end inside the
    // second one.
    QTest::newRow("bitmap header cut short") << checkerBmp.left(40) << true << false;
    QTest::newRow("a PNG under the bitmap's name") << pngBytes << true << false;
    QTest::newRow("3x2 bitmap") << checkerBmp << true << true;
    QTest::newRow("1x1 bitmap") << onePixelBmp << true << true;
}

// The file must be written and closed before the form is built, because HasPicture is checked
// right after construction.
void TestTitleScreen::backgroundIsTiledOrPlain() {
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, writeFile);
    QFETCH(bool, tiled);
    if (writeFile) {
        QFile file(QStringLiteral("bor6.bmp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBytes);
    }
    TForm0 title;
    title.Timer2->stop();
    QCOMPARE(title.Background().HasPicture(), tiled);
    const QImage image = RenderWhole(title);
    QImage picture;
    if (tiled)
        QVERIFY(picture.loadFromData(fileBytes, "BMP"));
    // With the 3x2 picture, (100, 100) falls on pixel (1, 0) and (102, 101) on (0, 1), because 100
    // % 3 = 1, 102 % 3 = 0 and 101 % 2 = 1. The 1x1 picture gives pixel (0, 0) at every point.
    for (const QPoint& point : BackgroundPoints) {
        const QColor expected =
            tiled ? picture.pixelColor(point.x() % picture.width(), point.y() % picture.height())
                  : TitleBackground::PlainColour();
        QCOMPARE(image.pixelColor(point), expected);
    }
}

void TestTitleScreen::showTitleLeavesOtherScreensAlone() {
    TForm0 title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QWidget other(nullptr, Qt::Window | Qt::FramelessWindowHint);
    other.setGeometry(50, 50, 925, 669);
    other.show();
    other.activateWindow();
    // Activation comes later through the event loop. The other window must be active first, or the
    // title being active afterwards would prove nothing.
    QTRY_VERIFY(other.isActiveWindow());
    title.ShowTitle();
    QTRY_VERIFY(title.isActiveWindow());
    QVERIFY(other.isVisible());
    QCOMPARE(other.geometry(), QRect(50, 50, 925, 669));
    QVERIFY(title.hasFocus());
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestTitleScreen)
#include "test_title_screen.moc"
