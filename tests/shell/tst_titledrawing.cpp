#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <memory>

#include "look/bevel.h"
#include "look/fonts.h"
#include "shell/title_u.h"
#include "shell/titlebandpart.h"
#include "titletestfixture.h"
#include "widgetbyname.h"

namespace {
// A few points of plain background: off the band, the bevels and the labels,
// and in the ticker band, which shows the background until the first tick.
const QList<QPoint> BackgroundPoints{{100, 100}, {101, 100}, {102, 101}, {110, 300},
                                     {600, 210}, {143, 651}, {500, 662}};

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
} // namespace

class TestTitleDrawing : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() {
        m_dir = std::make_unique<ScratchWorkingDir>();
        m_screen->pin({.randomSeed = TitleSeed});
    }
    void cleanup() { m_dir.reset(); }

    // The band is dark at both edges and PeakColor in its middle.
    void repaintDrawsTheFrameBand();
    // A tick repaints only the ticker and, when its colour moved, the band; it
    // keeps the colour scheme.
    void tickRepaintsOnlyTheBands();
    // A full repaint draws a new colour scheme; the ticker shows the background until a tick.
    void fullRepaintPicksNewColours();
    // A bitmap header may claim anything: only files holding every announced
    // pixel row count as complete, and forged sizes do not overflow.
    void bitmapHeaderClaimsAreCheckedAgainstTheFileSize_data();
    void bitmapHeaderClaimsAreCheckedAgainstTheFileSize();
    // Any background file: the picture tiled from (0, 0), or a plain colour, never a crash.
    void backgroundIsTiledOrPlain_data();
    void backgroundIsTiledOrPlain();

private:
    std::unique_ptr<PinnedMachine> m_screen;
    std::unique_ptr<ScratchWorkingDir> m_dir;
};

void TestTitleDrawing::initTestCase() {
    InstallFontSubstitutions();
    m_screen = std::make_unique<PinnedMachine>(MachinePin{.titleBounds = QRect(0, 0, 1024, 768)});
}

void TestTitleDrawing::repaintDrawsTheFrameBand() {
    TForm0 title;
    Widget<QTimer>(&title, "Timer2")->stop();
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
    QCOMPARE(image.pixelColor(500, 767 - 50), ramp[0]);
    QCOMPARE(image.pixelColor(52, 400), TitleBackground::PlainColour());
    QCOMPARE(image.pixelColor(1024 - 52, 400), TitleBackground::PlainColour());
}

void TestTitleDrawing::tickRepaintsOnlyTheBands() {
    TForm0 title;
    auto* TickerBand = Widget<TitleBandPart>(&title, "TickerBand");
    auto* Label4 = Widget<QLabel>(&title, "Label4");
    Widget<QTimer>(&title, "Timer2")->stop();
    QList<QWidget*> pieces;
    for (const char* band : {"FrameBandTop", "FrameBandBottom", "FrameBandLeft", "FrameBandRight"})
        pieces << Widget<TitleBandPart>(&title, band);
    pieces << TickerBand;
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
        // The ticker moves on every tick; the band pieces are drawn in the same
        // pass when the colour moved, and not at all when the step only reversed.
        QTRY_VERIFY(!pieceSpies.back()->regions.isEmpty());
        const bool colourMoved = title.PeakColor() != before;
        for (std::size_t i = 0; i + 1 < pieceSpies.size(); ++i)
            QCOMPARE(!pieceSpies[i]->regions.isEmpty(), colourMoved);
        int moved = 0;
        for (int ch = 0; ch < 3; ++ch) {
            const int change = std::abs(title.PeakColor()[ch] - before[ch]);
            QVERIFY(change == 0 || change == 10);
            moved += change != 0;
        }
        QVERIFY(moved <= 1);
    }
    QVERIFY(screenSpy.regions.isEmpty()); // background, bevels and labels untouched
    QCOMPARE(title.TickRegion(), FrameBandRegion(title.size()) + title.Layout().tickerRect);
    QVERIFY(!title.TickRegion().intersects(Label4->geometry()));
    QVERIFY(!title.TickRegion().intersects(Widget<QWidget>(&title, "Bevel1")->geometry()));

    // A tick paints the ticker band in PeakColor, its text starting with blanks.
    QImage ticker(TickerBand->size(), QImage::Format_RGB32);
    TickerBand->render(&ticker);
    QCOMPARE(ticker.pixelColor(1, 1), ToColour(title.PeakColor()));
    QCOMPARE(ticker.pixelColor(ticker.width() - 2, ticker.height() - 2),
             ToColour(title.PeakColor()));
}

void TestTitleDrawing::fullRepaintPicksNewColours() {
    TForm0 title;
    Widget<QTimer>(&title, "Timer2")->stop();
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

void TestTitleDrawing::backgroundIsTiledOrPlain_data() {
    QTest::addColumn<QByteArray>("fileBytes");
    QTest::addColumn<bool>("writeFile"); // false: no bor6.bmp at all
    QTest::addColumn<bool>("tiled");
    QImage checker(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            checker.setPixelColor(x, y, QColor(200 + 10 * x, 180 + 30 * y, 150));
    const QByteArray checkerBmp = Encoded(checker, "BMP");
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(QColor(210, 190, 170));
    const QByteArray onePixelBmp = Encoded(dot, "BMP");
    const QByteArray pngBytes = Encoded(checker, "PNG");
    QTest::newRow("no file") << QByteArray() << false << false;
    QTest::newRow("empty file") << QByteArray() << true << false;
    QTest::newRow("garbage bytes") << QByteArray("BM\x10\0\0\0garbage", 13) << true << false;
    QTest::newRow("bitmap header cut short") << checkerBmp.left(40) << true << false;
    QTest::newRow("a PNG under the bitmap's name") << pngBytes << true << false;
    QTest::newRow("3x2 bitmap") << checkerBmp << true << true;
    QTest::newRow("1x1 bitmap") << onePixelBmp << true << true;
}

void TestTitleDrawing::backgroundIsTiledOrPlain() {
    QFETCH(QByteArray, fileBytes);
    QFETCH(bool, writeFile);
    QFETCH(bool, tiled);
    if (writeFile) {
        QFile file(QStringLiteral("bor6.bmp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileBytes);
    }
    TForm0 title;
    Widget<QTimer>(&title, "Timer2")->stop();
    QCOMPARE(title.Background().HasPicture(), tiled);
    const QImage image = RenderWhole(title);
    QImage picture;
    if (tiled)
        QVERIFY(picture.loadFromData(fileBytes, "BMP"));
    for (const QPoint& point : BackgroundPoints) {
        const QColor expected =
            tiled ? picture.pixelColor(point.x() % picture.width(), point.y() % picture.height())
                  : TitleBackground::PlainColour();
        QCOMPARE(image.pixelColor(point), expected);
    }
}

namespace {
// A file header and an information header of 40 bytes for an uncompressed bitmap.
QByteArray BitmapHead(qint32 width, qint32 height, quint16 bitsPerPixel) {
    QByteArray head(54, '\0');
    head[0] = 'B';
    head[1] = 'M';
    qToLittleEndian<quint32>(54, head.data() + 10);
    qToLittleEndian<quint32>(40, head.data() + 14);
    qToLittleEndian<qint32>(width, head.data() + 18);
    qToLittleEndian<qint32>(height, head.data() + 22);
    qToLittleEndian<quint16>(bitsPerPixel, head.data() + 28);
    return head;
}
} // namespace

void TestTitleDrawing::bitmapHeaderClaimsAreCheckedAgainstTheFileSize_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<bool>("complete");
    // 3 pixels of 24 bits: 9 bytes, padded to rows of 12.
    QTest::newRow("3x2 with both rows") << BitmapHead(3, 2, 24) << qint64(54 + 24) << true;
    QTest::newRow("3x2 cut inside the second row")
        << BitmapHead(3, 2, 24) << qint64(54 + 20) << false;
    QTest::newRow("top-down rows count the same")
        << BitmapHead(3, -2, 24) << qint64(54 + 24) << true;
    QTest::newRow("forged giant sizes")
        << BitmapHead(0x7fffffff, 0x7fffffff, 0xffff) << qint64(64) << false;
    QTest::newRow("negative width") << BitmapHead(-5, 2, 24) << qint64(1000) << false;
    QTest::newRow("not a bitmap") << QByteArray(54, 'x') << qint64(1000) << false;
}

void TestTitleDrawing::bitmapHeaderClaimsAreCheckedAgainstTheFileSize() {
    QFETCH(QByteArray, head);
    QFETCH(qint64, fileSize);
    QFETCH(bool, complete);
    QCOMPARE(TitleBackground::PixelsComplete(head, fileSize), complete);
}

QTEST_MAIN(TestTitleDrawing)
#include "tst_titledrawing.moc"
