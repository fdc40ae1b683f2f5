/*
 * Checks the arithmetic behind the title's frame colours and ticker without a window, comparing
 * plain function results with tables and worked values. A peak is picked at random, FrameRamp
 * spreads it over 26 shades, RingRampIndex gives each of the 52 rings its shade, and StepPeakColor
 * moves one channel per tick. The ticker is advanced by hand and compared with the fixed message.
 * Tests that draw random numbers pin the seed first.
 */
#include <QTest>

#include "pinnedrun.h"
#include "platform/cp1251.h"
#include "shell/titleanimation.h"
#include "shell/titletexts.h"

// Lets an Rgb travel through a test table; it must stand before the first addColumn that uses the
// type.
Q_DECLARE_METATYPE(Rgb)

class TestTitleAnimation : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and each row, also where nothing was pinned, so a seed never reaches
    // the next test.
    void cleanup() { UnpinSeed(); }

    // A peak colour must be bright: sum over 550, strong green, or strong red with little blue.
    void peakColourAcceptance_data();
    void peakColourAcceptance();
    // Whatever the seed, a picked colour passes the test and has channels 0..254.
    void pickedPeakColoursAreAlwaysAcceptable();
    // Ramp colour k has each channel at c - (25 - k) * (c div 26).
    void rampRunsFromDarkToThePeak();
    // Rings 0 and 51 are darkest, 25 and 26 brightest.
    void ringsMirrorTheRampAroundTheMiddle_data();
    void ringsMirrorTheRampAroundTheMiddle();
    // A step leading past 255 or below 50 reverses and keeps the value.
    void channelBouncesAtItsBounds_data();
    void channelBouncesAtItsBounds();
    // Only one channel moves per tick, by its own step.
    void aTickMovesOneChannelByItsStep();
    // The ticker text turns black from green 200 on.
    void tickerTextColourFollowsGreen_data();
    void tickerTextColourFollowsGreen();
    // The text keeps its length, moves left by one, and the message enters at its end.
    void tickerShiftsTheMessageInAtTheEnd();
    // After 129 ticks the message starts again, 7 blanks after its full stop.
    void tickerWrapsAfterTheWholeMessage();
    // The fixed texts, byte for byte in the program's code page.
    void fixedTextsKeepTheirBytes_data();
    void fixedTextsKeepTheirBytes();
};

// The bounds are strict, so rows sit on both sides of them: sum 550 fails and 551 passes. One
// condition is enough: {201, 0, 19} has a sum of only 220 and passes through strong red with blue
// below 20.
void TestTitleAnimation::peakColourAcceptance_data() {
    QTest::addColumn<Rgb>("colour");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("light grey, sum 600") << Rgb{200, 200, 200} << true;
    QTest::newRow("green 201 alone") << Rgb{0, 201, 0} << true;
    QTest::newRow("red 201, blue 19") << Rgb{201, 0, 19} << true;
    QTest::newRow("red 201, blue 20") << Rgb{201, 0, 20} << false;
    QTest::newRow("orange, sum 300") << Rgb{200, 100, 0} << false;
    QTest::newRow("sum exactly 550") << Rgb{184, 183, 183} << false;
    QTest::newRow("sum 551") << Rgb{184, 184, 183} << true;
    QTest::newRow("green exactly 200") << Rgb{0, 200, 0} << false;
    QTest::newRow("red exactly 200, no blue") << Rgb{200, 0, 0} << false;
}

void TestTitleAnimation::peakColourAcceptance() {
    QFETCH(Rgb, colour);
    QFETCH(bool, accepted);
    QCOMPARE(IsAcceptablePeak(colour), accepted);
}

// Fixed seeds make the sweep repeatable, and the seed is the failure message, so a bad case can be
// run again alone.
void TestTitleAnimation::pickedPeakColoursAreAlwaysAcceptable() {
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        PinSeed(seed);
        const Rgb colour = PickPeakColor();
        QVERIFY2(IsAcceptablePeak(colour), qPrintable(QString::number(seed)));
        for (int channel : colour)
            QVERIFY(channel >= 0 && channel <= 254);
    }
}

// The step is the channel divided by 26 with the rest dropped: 130 gives 5, 52 gives 2 and 255
// gives 9. Shade 0 lies 25 steps below the peak, so blue starts at 255 - 225 = 30.
void TestTitleAnimation::rampRunsFromDarkToThePeak() {
    const Rgb peak{130, 52, 255};
    QCOMPARE(RampStep(peak[ChannelR]), 5);
    QCOMPARE(RampStep(peak[ChannelG]), 2);
    QCOMPARE(RampStep(peak[ChannelB]), 9);
    const auto ramp = FrameRamp(peak);
    QCOMPARE(ramp[0], QColor(5, 2, 30));
    QCOMPARE(ramp[24], QColor(125, 50, 246));
    QCOMPARE(ramp[25], QColor(130, 52, 255));
    // A channel below 26 has step 0 and stays flat.
    QCOMPARE(FrameRamp(Rgb{25, 0, 255})[0], QColor(25, 0, 30));
}

// The outer half uses the ring number itself, and the inner half counts back from 51: ring 40
// gives 51 - 40 = 11. Rings 25 and 26 share shade 25, so the brightest line is two rings wide.
void TestTitleAnimation::ringsMirrorTheRampAroundTheMiddle_data() {
    QTest::addColumn<int>("ring");
    QTest::addColumn<int>("rampIndex");
    QTest::newRow("outermost ring") << 0 << 0;
    QTest::newRow("ring 25") << 25 << 25;
    QTest::newRow("ring 26") << 26 << 25;
    QTest::newRow("ring 40") << 40 << 11;
    QTest::newRow("innermost ring") << 51 << 0;
}

void TestTitleAnimation::ringsMirrorTheRampAroundTheMiddle() {
    QFETCH(int, ring);
    QFETCH(int, rampIndex);
    QCOMPARE(RingRampIndex(ring), rampIndex);
}

// A move is taken only if its result lies in 50 to 255, both included; otherwise the value stays
// and the step changes sign. Below 40 both directions are refused: from 39, the results 49 and 29
// are both too low, so the value stays at 39 while the step flips each time.
void TestTitleAnimation::channelBouncesAtItsBounds_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("newValue");
    QTest::addColumn<int>("newStep");
    QTest::newRow("250 up reverses (260 > 255)") << 250 << 10 << 250 << -10;
    QTest::newRow("250 down after reversing") << 250 << -10 << 240 << -10;
    QTest::newRow("245 up reaches 255") << 245 << 10 << 255 << 10;
    QTest::newRow("55 down reverses (45 < 50)") << 55 << -10 << 55 << 10;
    QTest::newRow("60 down reaches 50") << 60 << -10 << 50 << -10;
    QTest::newRow("39 up stays below 50") << 39 << 10 << 39 << -10;
    QTest::newRow("39 down stays too") << 39 << -10 << 39 << 10;
    QTest::newRow("40 up reaches 50") << 40 << 10 << 50 << 10;
}

void TestTitleAnimation::channelBouncesAtItsBounds() {
    QFETCH(int, value);
    QFETCH(int, step);
    StepChannel(value, step);
    QTEST(value, "newValue");
    QTEST(step, "newStep");
}

// Starting at 150 with steps of 10, the channels stay on multiples of ten, from 50 to 250. The
// picked channel either moves or reverses its step, so exactly one channel changes at every tick.
void TestTitleAnimation::aTickMovesOneChannelByItsStep() {
    PinSeed(7);
    Rgb peak{150, 150, 150};
    Rgb steps{10, -10, 10};
    for (int tick = 0; tick < 200; ++tick) {
        const Rgb before = peak;
        const Rgb stepsBefore = steps;
        StepPeakColor(peak, steps);
        int changed = 0;
        for (int ch = 0; ch < 3; ++ch) {
            // A reversal leaves the value alone, so a changed step has to count too, or a tick at
            // a bound would look idle.
            if (peak[ch] != before[ch] || steps[ch] != stepsBefore[ch]) {
                ++changed;
                QVERIFY(peak[ch] == before[ch] + stepsBefore[ch] || steps[ch] == -stepsBefore[ch]);
            }
            QVERIFY(peak[ch] >= 50 && peak[ch] <= 255);
        }
        QCOMPARE(changed, 1);
    }
}

void TestTitleAnimation::tickerTextColourFollowsGreen_data() {
    QTest::addColumn<int>("green");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("green 199 gives white") << 199 << QColor(Qt::white);
    QTest::newRow("green 200 gives black") << 200 << QColor(Qt::black);
    QTest::newRow("green 0 gives white") << 0 << QColor(Qt::white);
}

void TestTitleAnimation::tickerTextColourFollowsGreen() {
    QFETCH(int, green);
    QFETCH(QColor, colour);
    // Red and blue stay at 255 so that green alone decides the result.
    QCOMPARE(TickerTextColor(Rgb{255, green, 255}), colour);
}

// A count of 57 gives a text of 87 blanks at the start. TickerPos is the one-based number of the
// next message character to enter, so it reads 61 after 60 ticks.
void TestTitleAnimation::tickerShiftsTheMessageInAtTheEnd() {
    TickerState ticker(57);
    QCOMPARE(ticker.TickerText(), QString(87, QLatin1Char(' ')));
    QCOMPARE(ticker.TickerPos(), 1);
    const QString message = TitleTexts::TickerMessage();
    for (int tick = 1; tick <= 60; ++tick) {
        ticker.Advance();
        QCOMPARE(ticker.TickerText().size(), 87);
        QCOMPARE(ticker.TickerPos(), tick + 1);
    }
    QVERIFY(ticker.TickerText().endsWith(message.left(60)));
    QCOMPARE(ticker.TickerText().left(27), QString(27, QLatin1Char(' ')));
}

// The message has 129 characters. Once the last has entered, the position returns to 1 and the
// text holds the final 87 of them.
void TestTitleAnimation::tickerWrapsAfterTheWholeMessage() {
    const QString message = TitleTexts::TickerMessage();
    TickerState ticker(57);
    for (int tick = 0; tick < 129; ++tick)
        ticker.Advance();
    QCOMPARE(ticker.TickerPos(), 1);
    QCOMPARE(ticker.TickerText(), message.right(87));
    for (int tick = 0; tick < 5; ++tick)
        ticker.Advance();
    QCOMPARE(ticker.TickerPos(), 6);
    // The three blanks that end the message and the four that begin it make up the seven. Five
    // more ticks bring in those four and then message.at(4), the first letter.
    const QString seam = QStringLiteral(".") + QString(7, QLatin1Char(' ')) + message.at(4);
    QVERIFY2(ticker.TickerText().endsWith(seam), qPrintable(ticker.TickerText()));
}

// In cp1251 each character is one byte, and toHex writes lower-case digits, so the expected
// strings must be lower case too.
void TestTitleAnimation::fixedTextsKeepTheirBytes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("ticker message, 129 characters")
        << TitleTexts::TickerMessage()
        << QByteArray(
               "20202020c4ebff20eff0e0f6ffe3f320f0e0e1eef2fb20ede0f6b3f1edb3f6e520ebfee1f3fe20"
               "eaebe0e2b3f8f32e2e2e20202020202020cde0f6b3f1eae0edede520eaebe0e2b3f8fb204573"
               "6320e0e7ede0f7e0e520e7e0e2fff0f8fdedede520f0e0e1eef2fb20f2e5f1f6b3f0f3fef7e0"
               "e920eff0e0e3f0e0ecfb2e202020");
    QTest::newRow("quit question")
        << TitleTexts::QuitQuestion()
        << QByteArray(
               "c2fb20f1e0eff0e0a2e4fb20e6e0e4e0e5f6e520f1eaeeedf7fbf6fc20f0e0e1eef2f320e720ef"
               "f0e0e3f0e0ece0e93f");
    QTest::newRow("window title") << TitleTexts::WindowTitle()
                                  << QByteArray("d2fbf2f3ebfcede0ff20e7e0f1f2e0a2eae0");
    QTest::newRow("Label1 heading")
        << TitleTexts::Heading()
        << QByteArray("cae0ecef27fef2e0f0edfb20eae0edf2f0eeebfc20e2e5e4e0a2");
    QTest::newRow("Label4 two lines joined by CR")
        << TitleTexts::TopicText()
        << QByteArray("c2e5eaf2e0f0fb2e0dc4e7e5ffededb320ede0e420e2e5eaf2e0f0e0ecb3");
    QTest::newRow("Label2 subject") << TitleTexts::Subject() << QByteArray("d4b3e7b3eae0");
    QTest::newRow("Label3 class") << TitleTexts::ClassName() << QByteArray("3920eaebe0f1");
    QTest::newRow("Label5 school") << TitleTexts::School() << QByteArray("c7e0f0e2b3ebfc");
    QTest::newRow("Label7 year") << TitleTexts::Year() << QByteArray("3230313120e32e");
}

void TestTitleAnimation::fixedTextsKeepTheirBytes() {
    QFETCH(QString, text);
    QFETCH(QByteArray, hex);
    QCOMPARE(ToCp1251(text).toHex(), hex);
}

// No widgets are used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestTitleAnimation)
#include "tst_titleanimation.moc"
