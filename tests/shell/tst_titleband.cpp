/*
 * Paints the frame band onto an in-memory image for several window sizes and compares each pixel
 * with a colour worked out from its distance to the window's edges. The data function supplies a
 * window size and a peak colour; the check paints once, builds the ramp for that peak and scans
 * the whole image.
 */
#include <QImage>
#include <QPainter>
#include <QTest>

#include "shell/frameband.h"
#include "shell/titlelayout.h"

Q_DECLARE_METATYPE(Rgb)

class TestTitleBand : public QObject {
    Q_OBJECT
private slots:
    // Every band pixel takes ring min(x, y, W - x, H - y)'s ramp colour;
    // the rest of the window is left alone.
    void eachPixelTakesItsRingColour_data();
    void eachPixelTakesItsRingColour();
};

void TestTitleBand::eachPixelTakesItsRingColour_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<Rgb>("peak");
    QTest::newRow("1024x768") << QSize(1024, 768) << Rgb{130, 52, 255};
    QTest::newRow("1920x1080, bright green") << QSize(1920, 1080) << Rgb{40, 250, 90};
    QTest::newRow("odd 301x203") << QSize(301, 203) << Rgb{201, 0, 19};
    // The left side takes columns 0 to 51 and the right side 54 to 104, which leaves columns 52
    // and 53 between them.
    QTest::newRow("105x105, smallest with the sides apart")
        << QSize(105, 105) << Rgb{200, 200, 200};
    QTest::newRow("104x300, drawn ring by ring") << QSize(104, 300) << Rgb{255, 255, 255};
}

void TestTitleBand::eachPixelTakesItsRingColour() {
    QFETCH(QSize, window);
    QFETCH(Rgb, peak);
    const QColor untouched(Qt::magenta);
    QImage image(window, QImage::Format_RGB32);
    image.fill(untouched);
    {
        QPainter painter(&image);
        PaintFrameBand(painter, window, peak, QRect(QPoint(0, 0), window));
    }
    const auto ramp = FrameRamp(peak);
    const int W = window.width();
    const int H = window.height();
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // W - x and H - y never reach 0 inside the image: at W = 1024 the last column, x =
            // 1023, is ring 1.
            const int ring = std::min({x, y, W - x, H - y});
            const QColor expected = ring < FrameBandRings ? ramp[RingRampIndex(ring)] : untouched;
            if (image.pixelColor(x, y) != expected)
                QFAIL(
                    qPrintable(QStringLiteral("pixel (%1, %2), ring %3").arg(x).arg(y).arg(ring)));
        }
    }
}

QTEST_GUILESS_MAIN(TestTitleBand)
#include "tst_titleband.moc"
