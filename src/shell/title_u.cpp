#include "shell/title_u.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "look/fonts.h"
#include "platform/filenames.h"
#include "platform/randomsource.h"
#include "platform/titlebounds.h"
#include "screens/programwindow.h"
#include "screens/pupilboxes.h"
#include "screens/screenwindow.h"
#include "shell/frameband.h"
#include "shell/programend.h"
#include "shell/titlebandpart.h"
#include "shell/titlekeys.h"
#include "shell/titletexts.h"

namespace {
constexpr int Timer2Interval = 99; // ms
constexpr int TickerPointSize = 13;

QColor ToQColor(const Rgb& c) {
    return QColor(c[ChannelR], c[ChannelG], c[ChannelB]);
}
} // namespace

TForm0::TForm0(QWidget* parent) : QWidget(parent, ScreenFlags(parent)) {
    FormCreate();
}

TForm0::~TForm0() = default;

void TForm0::FormCreate() {
    setObjectName(QStringLiteral("Form0"));
    setWindowTitle(TitleTexts::WindowTitle());
    setGeometry(TitleBounds());
    setFocusPolicy(Qt::StrongFocus);
    // FormPaint covers every pixel it is asked for; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    CreateLabels();
    CreateBevels();
    Randomize();
    m_background.Load(BackgroundFileName);

    m_channelSteps = {ChannelStepAtStart, ChannelStepAtStart, ChannelStepAtStart};
    m_tickerFont = QFont(InstalledFace(QStringLiteral("Courier New")));
    m_tickerFont.setStyleHint(QFont::TypeWriter);
    m_tickerFont.setFixedPitch(true);
    m_tickerFont.setPointSize(TickerPointSize);
    m_tickerGlyphs = TickerGlyphs(m_tickerFont);

    // The character height is the font's em size in pixels (17 at 96 dots per inch).
    m_layout = ComputeTitleLayout(width(), height(), MeasuredLabelSizes(),
                                  QFontInfo(m_tickerFont).pixelSize());
    m_ticker = TickerState(m_layout.tickerCount);
    PlaceLabelsAndBevels();
    CreateBands();

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(Timer2Interval);
    connect(Timer2, &QTimer::timeout, this, &TForm0::Timer2Timer);
    Timer2->start();
}

void TForm0::CreateBands() {
    const char* names[] = {"FrameBandTop", "FrameBandBottom", "FrameBandLeft", "FrameBandRight"};
    const auto places = FrameBandParts(size());
    for (std::size_t i = 0; i < FrameBand.size(); ++i) {
        FrameBand[i] = new TitleBandPart(
            QString::fromLatin1(names[i]),
            [this](QPainter& painter, const QRect& part) { DrawFrames(painter, part); }, this);
        FrameBand[i]->setGeometry(places[i]);
    }
    TickerBand = new TitleBandPart(
        QStringLiteral("TickerBand"),
        [this](QPainter& painter, const QRect& part) { DrawTicker(painter, part); }, this);
    TickerBand->setGeometry(m_layout.tickerRect);
    // A screen reader reads the whole prompt, not the part that has scrolled in.
    TickerBand->setAccessibleName(TitleTexts::TickerMessage().simplified());
}

QRegion TForm0::TickRegion() const {
    QRegion region = QRegion(m_layout.tickerRect);
    for (const TitleBandPart* part : FrameBand)
        region += part->geometry();
    return region;
}

void TForm0::resizeEvent(QResizeEvent* event) {
    // The band follows the window's edges; the rest of the layout is fixed at creation.
    const auto places = FrameBandParts(size());
    for (std::size_t i = 0; i < FrameBand.size(); ++i)
        FrameBand[i]->setGeometry(places[i]);
    QWidget::resizeEvent(event);
}

void TForm0::ShowTitle() {
    BringForward(this);
    setFocus();
}

void TForm0::Timer2Timer() {
    const Rgb before = m_peakColor;
    StepPeakColor(m_peakColor, m_channelSteps);
    m_ticker.Advance();
    m_tickerShown = true;
    // A step that only reverses leaves the band as it is: nothing to send.
    if (m_peakColor != before)
        for (TitleBandPart* part : FrameBand)
            part->update();
    TickerBand->update();
}

void TForm0::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    FormPaint(painter, event->region());
}

// The band strips and the ticker band are child pieces drawn right after this,
// in the same pass, with the colour picked here.
void TForm0::FormPaint(QPainter& painter, const QRegion& region) {
    TileBackground(painter, region);
    m_frameSize = size();
    m_peakColor = PickPeakColor();
    m_tickerShown = false;
}

void TForm0::TileBackground(QPainter& painter, const QRegion& region) {
    m_background.Paint(painter, region);
}

void TForm0::DrawFrames(QPainter& painter, const QRect& part) {
    PaintFrameBand(painter, m_frameSize, m_peakColor, part);
}

void TForm0::DrawTicker(QPainter& painter, const QRect& part) {
    if (!m_tickerShown) {
        m_background.Paint(painter, part);
        return;
    }
    const QRect& band = m_layout.tickerRect;
    painter.fillRect(band, ToQColor(m_peakColor));
    painter.setPen(TickerTextColor(m_peakColor));
    // The text is longer than the band; the piece's own edges clip it.
    m_tickerGlyphs.Draw(painter, band.topLeft(), band.width(), m_ticker.TickerText());
}

void TForm0::keyPressEvent(QKeyEvent* event) {
    // A held key opens the registration once; its repeats belong to the
    // screen that is then in front. A key that reaches the title while
    // another screen is in front was meant for that screen.
    if (event->isAutoRepeat() || !IsScreenInFront(this)) {
        event->accept();
        return;
    }
    FormKeyDown(event);
}

void TForm0::FormKeyDown(QKeyEvent* event) {
    event->accept();
    switch (ClassifyTitleKey(static_cast<Qt::Key>(event->key()))) {
    case TitleKeyAction::AskQuit:
        // Ending the program is the step that cannot be taken back, so a
        // stray Enter keeps it running (No is the box's default).
        if (Boxes().askYesNo(this, QString(), TitleTexts::QuitQuestion(),
                             QStringLiteral("QuitBox")))
            close();
        break;
    case TitleKeyAction::OpenRegistration:
        m_flow.showRegistration();
        break;
    case TitleKeyAction::Nothing:
        break;
    }
}

void TForm0::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A click on the title's margin brings it in front of an open screen,
    // as a click on a window does.
    ShowTitle();
    FormClick();
}

void TForm0::FormClick() {}

void TForm0::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm0::FormClose() {
    m_background.Release();
    Timer2->stop();
    // The title screen is the program: closing it ends the program even when
    // another screen is still open behind it. Those screens are not closed
    // (quit() would close them, and the test screen's closing finishes a run).
    if (m_flow.programEnding())
        return;
    m_flow.programEnds();
    EndProgram(0);
}
