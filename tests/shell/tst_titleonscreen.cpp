#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "look/fonts.h"
#include "shell/title_u.h"
#include "shell/titlelayout.h"
#include "titletestfixture.h"
#include "widgetbyname.h"

// The title's band as the window system shows it (offscreen and on a real X
// server): what a tick wrote into the backing store is what reaches the screen.
class TestTitleOnScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutions(); }
    // After a tick that moved the colour every band pixel on the screen takes
    // ring min(x, y, W - x, H - y)'s ramp colour of the current PeakColor.
    void bandPixelsTakeTheirRingColour();
};

namespace {
// The first band pixel of `shown` that is not its ring's colour, as text.
QString WrongBandPixel(const QImage& shown, QSize frame, const Rgb& peak) {
    const auto ramp = FrameRamp(peak);
    const int W = frame.width();
    const int H = frame.height();
    for (int y = 0; y < std::min(H, shown.height()); ++y)
        for (int x = 0; x < std::min(W, shown.width()); ++x) {
            const int ring = std::min({x, y, W - x, H - y});
            if (ring < FrameBandRings && shown.pixelColor(x, y) != ramp[RingRampIndex(ring)])
                return QStringLiteral("pixel (%1, %2), ring %3").arg(x).arg(y).arg(ring);
        }
    return QString();
}
} // namespace

void TestTitleOnScreen::bandPixelsTakeTheirRingColour() {
    ScratchWorkingDir dir;
    const PinnedMachine seed({.randomSeed = TitleSeed});
    TForm0 title;
    Widget<QTimer>(&title, "Timer2")->stop();
    title.show();
    // As long as the whole-program tests wait for a window: a loaded machine
    // maps it slowly.
    QVERIFY(QTest::qWaitForWindowExposed(&title, 20000));
    QTest::qWait(100); // the first paints and the activation repaint
    int checked = 0;
    for (int tick = 0; tick < 40 && checked < 4; ++tick) {
        const Rgb before = title.PeakColor();
        title.Timer2Timer();
        QTest::qWait(20);
        if (title.PeakColor() == before)
            continue;
        const QImage shown = title.screen()->grabWindow(title.winId()).toImage();
        const QString wrong = WrongBandPixel(shown, title.FrameSize(), title.PeakColor());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        ++checked;
    }
    QCOMPARE(checked, 4);
}

QTEST_MAIN(TestTitleOnScreen)
#include "tst_titleonscreen.moc"
