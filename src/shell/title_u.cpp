#include "shell/title_u.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "platform/randomsource.h"
#include "shell/screenflow.h"
#include "shell/titlebevel.h"
#include "shell/titlekeys.h"
#include "shell/titletexts.h"

namespace {
constexpr int Timer2Interval = 99; // ms
constexpr int TickerPointSize = 13;

struct LabelLook {
    const char* family;
    int size;
    bool sizeInPixels;
    bool underline;
    QColor colour;
    Qt::Alignment alignment;
};

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const LabelLook& look) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QString::fromLatin1(look.family));
    if (look.sizeInPixels)
        font.setPixelSize(look.size);
    else
        font.setPointSize(look.size);
    font.setBold(true);
    font.setUnderline(look.underline);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.colour);
    label->setPalette(palette);
    label->setAlignment(look.alignment | Qt::AlignTop);
    // Labels let the background show through and pass clicks to the screen.
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setText(text);
    return label;
}

// The size of a label that fits its text.
QSize TextSize(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    return {metrics.horizontalAdvance(label->text()), metrics.height()};
}
} // namespace

TForm0::TForm0(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    FormCreate();
}

void TForm0::FormCreate() {
    setObjectName(QStringLiteral("Form0"));
    setWindowTitle(TitleTexts::WindowTitle());
    setGeometry(TitleBounds());
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted by FormPaint or by a tick; nothing needs erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);

    CreateLabels();
    Randomize();
    m_background.Load(TitleTexts::BackgroundFile());

    m_channelSteps = {ChannelStepAtStart, ChannelStepAtStart, ChannelStepAtStart};
    m_tickerFont = QFont(QStringLiteral("Courier New"));
    m_tickerFont.setStyleHint(QFont::TypeWriter);
    m_tickerFont.setFixedPitch(true);
    m_tickerFont.setPointSize(TickerPointSize);

    const TitleLabelSizes sizes{TextSize(Label2), TextSize(Label3), TextSize(Label5),
                                TextSize(Label6), TextSize(Label7)};
    // The character height is the font's em size in pixels (17 at 96 dots per inch).
    m_layout = ComputeTitleLayout(width(), height(), sizes, QFontInfo(m_tickerFont).pixelSize());
    m_ticker = TickerState(m_layout.tickerCount);

    Bevel1 = new TitleBevel(TitleBevel::Shape::Box, TitleBevel::Style::Lowered, this);
    Bevel2 = new TitleBevel(TitleBevel::Shape::LeftLine, TitleBevel::Style::Raised, this);
    Bevel3 = new TitleBevel(TitleBevel::Shape::TopLine, TitleBevel::Style::Raised, this);
    Bevel4 = new TitleBevel(TitleBevel::Shape::RightLine, TitleBevel::Style::Raised, this);
    Bevel5 = new TitleBevel(TitleBevel::Shape::BottomLine, TitleBevel::Style::Raised, this);
    const std::array bevels{Bevel1, Bevel2, Bevel3, Bevel4, Bevel5};
    const std::array bevelPlaces{m_layout.bevel1, m_layout.bevel2, m_layout.bevel3, m_layout.bevel4,
                                 m_layout.bevel5};
    for (std::size_t i = 0; i < bevels.size(); ++i) {
        bevels[i]->setObjectName(QStringLiteral("Bevel%1").arg(i + 1));
        bevels[i]->setGeometry(bevelPlaces[i]);
        bevels[i]->lower(); // beneath the labels
    }
    const std::array labels{Label1, Label2, Label3, Label4, Label5, Label6, Label7};
    const std::array labelPlaces{m_layout.label1, m_layout.label2, m_layout.label3, m_layout.label4,
                                 m_layout.label5, m_layout.label6, m_layout.label7};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setGeometry(labelPlaces[i]);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(Timer2Interval);
    connect(Timer2, &QTimer::timeout, this, &TForm0::Timer2Timer);
    Timer2->start();
}

void TForm0::CreateLabels() {
    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment centre = Qt::AlignHCenter;
    Label1 = MakeLabel(this, "Label1", TitleTexts::Heading(),
                       {"Monotype Corsiva", 37, true, true, red, centre});
    Label2 = MakeLabel(this, "Label2", TitleTexts::Subject(),
                       {"Times New Roman", 24, true, true, black, left});
    Label3 = MakeLabel(this, "Label3", TitleTexts::ClassName(),
                       {"Times New Roman", 24, true, true, black, right});
    // Qt draws a carriage return as a blank, so the label shows the two lines
    // of its text split by a line feed.
    QString topic = TitleTexts::TopicText();
    topic.replace(QChar(13), QChar(10));
    Label4 = MakeLabel(this, "Label4", topic, {"Times New Roman", 48, false, false, red, centre});
    Label5 = MakeLabel(this, "Label5", TitleTexts::School(),
                       {"MS Sans Serif", 16, true, true, black, left});
    Label6 = MakeLabel(this, "Label6", TitleTexts::Author(),
                       {"MS Sans Serif", 16, true, true, black, right});
    Label7 = MakeLabel(this, "Label7", TitleTexts::Year(),
                       {"MS Sans Serif", 17, true, false, black, centre});
}

QRegion TForm0::TickRegion() const {
    return FrameBandRegion(m_frameSize) + m_layout.tickerRect;
}

void TForm0::ShowTitle() {
    raise();
    activateWindow();
    setFocus();
}

void TForm0::Timer2Timer() {
    StepPeakColor(m_peakColor, m_channelSteps);
    m_ticker.Advance();
    m_tickPending = true;
    update(TickRegion());
}

void TForm0::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& region = event->region();
    const bool tickWaiting = m_tickPending;
    m_tickPending = false;
    if (tickWaiting && (region - TickRegion()).isEmpty()) {
        DrawFrames(painter);
        DrawTicker(painter);
        return;
    }
    FormPaint(painter, region, tickWaiting);
}

void TForm0::FormPaint(QPainter& painter, const QRegion& region, bool tickWaiting) {
    m_frameSize = size();
    // The band is painted over in full below; the background goes everywhere else.
    TileBackground(painter, region - FrameBandRegion(m_frameSize));
    m_peakColor = PickPeakColor();
    DrawFrames(painter);
    // After a repaint the ticker band shows the background until the next tick,
    // unless that tick's own repaint was folded into this one.
    if (tickWaiting)
        DrawTicker(painter);
}

void TForm0::TileBackground(QPainter& painter, const QRegion& region) {
    m_background.Paint(painter, region);
}

void TForm0::DrawFrames(QPainter& painter) {
    const int W = m_frameSize.width();
    const int H = m_frameSize.height();
    if (W <= 0 || H <= 0)
        return;
    const auto ramp = FrameRamp(m_peakColor);
    // Ring i: the outline (i, i) - (W - i, i) - (W - i, H - i) - (i, H - i).
    for (int i = 0; i < FrameBandRings; ++i) {
        const QColor& colour = ramp[RingRampIndex(i)];
        const int across = W - 2 * i + 1;
        const int down = H - 2 * i + 1;
        if (across <= 0 || down <= 0)
            break;
        painter.fillRect(i, i, across, 1, colour);
        painter.fillRect(i, H - i, across, 1, colour);
        painter.fillRect(i, i, 1, down, colour);
        painter.fillRect(W - i, i, 1, down, colour);
    }
}

void TForm0::DrawTicker(QPainter& painter) {
    const QRect& band = m_layout.tickerRect;
    painter.fillRect(band,
                     QColor(m_peakColor[ChannelR], m_peakColor[ChannelG], m_peakColor[ChannelB]));
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    painter.setFont(m_tickerFont);
    painter.setPen(TickerTextColor(m_peakColor));
    const QFontMetrics metrics(m_tickerFont);
    painter.drawText(QPoint(band.left(), band.top() + metrics.ascent()), m_ticker.TickerText());
    painter.restore();
}

void TForm0::keyPressEvent(QKeyEvent* event) {
    // A held key opens the registration once; its repeats belong to the
    // screen that is then in front.
    if (event->isAutoRepeat()) {
        event->accept();
        return;
    }
    FormKeyDown(event);
}

void TForm0::FormKeyDown(QKeyEvent* event) {
    event->accept();
    switch (ClassifyTitleKey(static_cast<Qt::Key>(event->key()))) {
    case TitleKeyAction::AskQuit:
        if (confirmQuit ? confirmQuit() : AskQuitBox())
            close();
        break;
    case TitleKeyAction::OpenRegistration:
        if (ScreenFlow().showRegistration)
            ScreenFlow().showRegistration();
        break;
    case TitleKeyAction::Nothing:
        break;
    }
}

bool TForm0::AskQuitBox() {
    QMessageBox box(QMessageBox::Question, QString(), TitleTexts::QuitQuestion(),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("QuitBox"));
    // Ending the program is the step that cannot be taken back, so a stray
    // Enter keeps it running.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TForm0::mousePressEvent(QMouseEvent* event) {
    event->accept();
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
    // another screen is still open behind it.
    QCoreApplication::quit();
}

void TForm0::changeEvent(QEvent* event) {
    // Coming back to the front (after another screen or a box) repaints the
    // whole screen with a new colour scheme.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        update();
    QWidget::changeEvent(event);
}
