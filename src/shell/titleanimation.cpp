/*
 * Computes the colours and the text that the title screen animates. PickPeakColor supplies a fresh
 * peak, StepPeakColor then shifts one channel of it at a time, and FrameRamp derives the darker
 * shades from it. TickerState scrolls its text independently of the colours.
 */
#include "shell/titleanimation.h"

#include "platform/randomsource.h"
#include "shell/titletexts.h"

#include <algorithm>

bool IsAcceptablePeak(const Rgb& c) {
    return c[ChannelR] + c[ChannelG] + c[ChannelB] > 550 || c[ChannelG] > 200 ||
           (c[ChannelR] > 200 && c[ChannelB] < 20);
}

Rgb PickPeakColor() {
    Rgb colour{};
    do {
        for (int& channel : colour)
            channel = Random(255);
    } while (!IsAcceptablePeak(colour));
    return colour;
}

std::array<QColor, RampLength> FrameRamp(const Rgb& peak) {
    std::array<QColor, RampLength> ramp;
    for (int k = 0; k < RampLength; ++k) {
        Rgb shade{};
        // For a peak channel of 200 the step is 7: k = 0 gives 200 - 25 * 7 = 25, and k = 25 gives
        // 200.
        for (int ch = 0; ch < 3; ++ch)
            shade[ch] = std::max(0, peak[ch] - (RampLength - 1 - k) * RampStep(peak[ch]));
        ramp[k] = QColor(shade[ChannelR], shade[ChannelG], shade[ChannelB]);
    }
    return ramp;
}

void StepChannel(int& value, int& step) {
    const int next = value + step;
    // With value 250 and step 10, 260 is too high: the value stays 250, and the next call moves it
    // to 240.
    if (next > ChannelHighest || next < ChannelLowest)
        step = -step;
    else
        value = next;
}

void StepPeakColor(Rgb& peak, Rgb& steps) {
    const int channel = Random(3);
    StepChannel(peak[channel], steps[channel]);
}

QColor TickerTextColor(const Rgb& peak) {
    return peak[ChannelG] >= DarkTextFromGreen ? QColor(Qt::black) : QColor(Qt::white);
}

// m_tickerText is sized from m_tickerCount, which must stay declared before it.
TickerState::TickerState(int tickerCount)
    : m_message(TitleTexts::TickerMessage()), m_tickerCount(std::max(0, tickerCount)),
      m_tickerText(m_tickerCount + 30, QLatin1Char(' ')) {}

void TickerState::Advance() {
    m_tickerText += m_message.at(m_tickerPos - 1);
    if (m_tickerText.size() > m_tickerCount + 7)
        m_tickerText.remove(0, 1);
    if (++m_tickerPos > m_message.size())
        m_tickerPos = 1;
}
