// The title screen's background picture "bor6.bmp" comes from the working
// directory, where anything may lie under that name: the screen must come up,
// paint and animate whatever the file holds, with the picture or the plain colour.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../support/piperescuer.h"
#include "bitmapfiles.h"
#include "platform/machinepin.h"
#include "shell/title_u.h"
#include "widgetbyname.h"

namespace {
const QColor Teal(0, 128, 128);

// The colour that covers most of the grabbed screen: the background.
QRgb MostCommonColour(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 3) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 3)
            ++counts[line[x] | 0xff000000u];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}
qint64 AddressSpaceInUse() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').front().toLongLong() * 1024;
    }
    return -1;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool UnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool UnderAddressSanitizer = false;
#endif
} // namespace

class TitlePictureTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_machine.emplace(MachinePin{
            .randomSeed = 5, .titleBounds = QRect(0, 0, 800, 600), .workingFolder = m_dir.path()});
    }
    void cleanup() {
        QFile::remove(m_dir.filePath("bor6.bmp"));
        QDir(m_dir.filePath("bor6.bmp")).removeRecursively();
        m_machine.reset();
    }

    // Every kind of file under the picture's name: the screen paints, with the
    // picture when it is a sound bitmap and the plain colour otherwise.
    void titleScreenPaintsWhateverThePictureFileHolds_data();
    void titleScreenPaintsWhateverThePictureFileHolds();

    // A file cut off while it was copied holds only part of its rows; the
    // loader leaves the rest as whatever memory it got. Such a file counts as
    // broken, like one cut off inside its headers: the plain colour.
    void truncatedPictureGivesThePlainColour();

    // A named pipe under the picture's name: nobody ever writes into it, so
    // opening it to read would wait for ever. It counts as no picture.
    void aNamedPipeForThePictureIsPassedBy();

    // A picture the loader unpacks but that cannot be turned into the screen's
    // colours for lack of memory is no picture: the plain colour, no crash.
    void aPictureBeyondTheMemoryLeftGivesThePlainColour();

private:
    void writePicture(const QByteArray& bytes);

    QTemporaryDir m_dir;
    std::optional<PinnedMachine> m_machine;
};

void TitlePictureTest::titleScreenPaintsWhateverThePictureFileHolds_data() {
    QTest::addColumn<QByteArray>("file"); // empty with `present` false: no file at all
    QTest::addColumn<bool>("present");
    QTest::addColumn<QSize>("pictureSize"); // empty: the plain colour
    QTest::addColumn<QColor>("background");
    const QColor plain = TitleBackground::PlainColour();
    const QByteArray sound = SolidBitmap(QSize(64, 48), Teal);

    QTest::newRow("missing") << QByteArray() << false << QSize() << plain;
    QTest::newRow("empty file") << QByteArray() << true << QSize() << plain;
    QTest::newRow("text, not a bitmap") << QByteArray("bor6\r\n") << true << QSize() << plain;
    QTest::newRow("headers only") << sound.left(54) << true << QSize() << plain;
    QTest::newRow("headers claim 10000x10000, no pixels")
        << BitmapHeaders(10000, 10000, 24) << true << QSize() << plain;
    QTest::newRow("1x1 stored top-down") << BitmapHeaders(1, -1, 24) + QByteArray(4, '\0') << true
                                         << QSize(1, 1) << QColor(Qt::black);
    QTest::newRow("sound 64x48") << sound << true << QSize(64, 48) << Teal;
    QTest::newRow("1x1") << SolidBitmap(QSize(1, 1), Teal) << true << QSize(1, 1) << Teal;
    QTest::newRow("3000x2000, larger than the screen")
        << SolidBitmap(QSize(3000, 2000), Teal) << true << QSize(3000, 2000) << Teal;
    // 400 MB once unpacked: beyond what the picture loader takes, so the plain colour.
    QTest::newRow("10000x10000, one bit a pixel")
        << OneBitBitmap(10000, 10000, Teal) << true << QSize() << plain;
}

void TitlePictureTest::writePicture(const QByteArray& bytes) {
    QFile out(m_dir.filePath("bor6.bmp"));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(bytes), bytes.size());
}

void TitlePictureTest::titleScreenPaintsWhateverThePictureFileHolds() {
    QFETCH(QByteArray, file);
    QFETCH(bool, present);
    QFETCH(QSize, pictureSize);
    QFETCH(QColor, background);
    if (present)
        writePicture(file);

    QElapsedTimer elapsed;
    elapsed.start();
    TForm0 title;
    Widget<QTimer>(&title, "Timer2")->stop();
    title.show();
    const qint64 created = elapsed.restart();
    const QImage first = title.grab().toImage();
    for (int tick = 0; tick < 20; ++tick)
        title.Timer2Timer();
    const QImage later = title.grab().toImage();
    qInfo("created in %lld ms, two paints and 20 ticks in %lld ms", created, elapsed.elapsed());

    QCOMPARE(title.Background().HasPicture(), !pictureSize.isEmpty());
    if (!pictureSize.isEmpty())
        QCOMPARE(title.Background().PictureSize(), pictureSize);
    QCOMPARE(first.size(), QSize(800, 600));
    QCOMPARE(QColor(MostCommonColour(first)), background);
    QCOMPARE(QColor(MostCommonColour(later)), background);
}

void TitlePictureTest::truncatedPictureGivesThePlainColour() {
    const QByteArray sound = SolidBitmap(QSize(64, 48), Teal);
    writePicture(sound.left(54 + (sound.size() - 54) / 2));
    TForm0 title;
    Widget<QTimer>(&title, "Timer2")->stop();
    QVERIFY(!title.Background().HasPicture());
}

void TitlePictureTest::aNamedPipeForThePictureIsPassedBy() {
    const QByteArray path = QFile::encodeName(m_dir.filePath("bor6.bmp"));
    QVERIFY(::mkfifo(path.constData(), 0644) == 0);
    PipeRescuer rescuer(path);
    TForm0 title;
    Widget<QTimer>(&title, "Timer2")->stop();
    QVERIFY2(!rescuer.stop(), "the title screen waited in open() for the pipe");
    QVERIFY(!title.Background().HasPicture());
    title.show();
    QCOMPARE(QColor(MostCommonColour(title.grab().toImage())), TitleBackground::PlainColour());
}

void TitlePictureTest::aPictureBeyondTheMemoryLeftGivesThePlainColour() {
    if (UnderAddressSanitizer)
        QSKIP("the address sanitizer needs an unlimited address space");
    // 5700 x 5700: 32 MB as packed palette indices, 130 MB in the screen's colours.
    writePicture(SolidRle8Bitmap(5700, 5700, Teal));
    {
        TForm0 unlimited; // the file itself is sound
        Widget<QTimer>(&unlimited, "Timer2")->stop();
        QCOMPARE(unlimited.Background().PictureSize(), QSize(5700, 5700));
    }
    const qint64 inUse = AddressSpaceInUse();
    QVERIFY(inUse > 0);
    rlimit previous{};
    QVERIFY(::getrlimit(RLIMIT_AS, &previous) == 0);
    rlimit tight = previous;
    tight.rlim_cur = rlim_t(inUse + (qint64(90) << 20));
    QVERIFY(::setrlimit(RLIMIT_AS, &tight) == 0);
    auto title = std::make_unique<TForm0>();
    QVERIFY(::setrlimit(RLIMIT_AS, &previous) == 0);

    Widget<QTimer>(title.get(), "Timer2")->stop();
    QVERIFY(!title->Background().HasPicture());
    title->show();
    QCOMPARE(QColor(MostCommonColour(title->grab().toImage())), TitleBackground::PlainColour());
    title->Timer2Timer();
}

QTEST_MAIN(TitlePictureTest)
#include "tst_titlepicture.moc"
