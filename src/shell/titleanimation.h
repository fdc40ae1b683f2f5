#pragma once
// The title screen's colour band and scrolling prompt as plain state and rules,
// without any drawing.
#include <QColor>
#include <QString>
#include <array>

// R, G, B, each 0..255 (`PeakColor`), or the signed channel steps (`ChannelSteps`).
using Rgb = std::array<int, 3>;
enum Channel : int { ChannelR = 0, ChannelG = 1, ChannelB = 2 };

inline constexpr int RampLength = 26;
inline constexpr int ChannelStepAtStart = 10;
inline constexpr int ChannelHighest = 255;
inline constexpr int ChannelLowest = 50;
// Ticker text turns black from this green value on, so it stays readable.
inline constexpr int DarkTextFromGreen = 200;

// Whether a drawn colour is bright enough to be the peak of the band.
bool IsAcceptablePeak(const Rgb& colour);
// Draws R, G, B (0..254 each, in this order) until IsAcceptablePeak holds.
Rgb PickPeakColor();

// The ramp step of one channel: c div 26.
constexpr int RampStep(int channel) {
    return channel / RampLength;
}
// Ramp colours 0 (darkest) to 25 (the peak itself).
std::array<QColor, RampLength> FrameRamp(const Rgb& peak);
// Which ramp colour ring i (0..51) of the band gets: dark at both edges.
constexpr int RingRampIndex(int ring) {
    return ring <= 25 ? ring : 51 - ring;
}

// One animation step of a channel: a step leading above 255 or below 50
// reverses and leaves the value as it is; otherwise the value moves by it.
void StepChannel(int& value, int& step);
// Timer2Timer's colour step: one channel chosen by Random(3), then StepChannel.
void StepPeakColor(Rgb& peak, Rgb& steps);

// Black on a bright green background, white otherwise.
QColor TickerTextColor(const Rgb& peak);

// The scrolling prompt. The text holds TickerCount + 30 characters at start;
// each step appends the message character at TickerPos and drops the first
// character once the text is longer than TickerCount + 7, so its length
// stays the same and it moves one character to the left.
class TickerState {
public:
    explicit TickerState(int tickerCount);
    void Advance();

    int TickerCount() const { return m_tickerCount; }
    int TickerPos() const { return m_tickerPos; }
    const QString& TickerText() const { return m_tickerText; }

private:
    QString m_message;
    int m_tickerCount;
    int m_tickerPos = 1; // 1-based
    QString m_tickerText;
};
