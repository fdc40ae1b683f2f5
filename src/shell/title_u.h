#pragma once
// The title screen: the bottom-most screen of the program's window, filling
// it; the first and last screen.
#include <QFont>
#include <QWidget>
#include <array>
#include <functional>

#include "screens/screenflow.h"
#include "shell/tickerglyphs.h"
#include "shell/titleanimation.h"
#include "shell/titlebackground.h"
#include "shell/titlelayout.h"

class QLabel;
class QTimer;
class TitleBandPart;
class Bevel;

class TForm0 : public QWidget {
    Q_OBJECT
public:
    explicit TForm0(QWidget* parent = nullptr);
    ~TForm0() override;

    // Brings the title screen to the front with the keyboard; no other screen changes.
    void ShowTitle();
    // One animation step: colour, then ticker. Only the ticker band and, when
    // the colour moved, the four strips of the frame band are redrawn.
    void Timer2Timer();

    // How this screen hands over to the others; set by the program's wiring.
    void setFlow(ScreenFlowHooks flow) { m_flow = std::move(flow); }

    const Rgb& PeakColor() const { return m_peakColor; }
    const Rgb& ChannelSteps() const { return m_channelSteps; }
    QSize FrameSize() const { return m_frameSize; }
    const TickerState& Ticker() const { return m_ticker; }
    const TitleLayout& Layout() const { return m_layout; }
    const TitleBackground& Background() const { return m_background; }
    // What a tick redraws: the band strips and TickerRect.
    QRegion TickRegion() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void CreateLabels();
    void CreateBevels();
    void CreateBands();
    TitleLabelSizes MeasuredLabelSizes() const;
    void PlaceLabelsAndBevels();
    void FormPaint(QPainter& painter, const QRegion& region);
    void TileBackground(QPainter& painter, const QRegion& region);
    void DrawFrames(QPainter& painter, const QRect& part);
    void DrawTicker(QPainter& painter, const QRect& part);
    void FormKeyDown(QKeyEvent* event);
    void FormClick();
    void FormClose();

    ScreenFlowHooks m_flow;
    TitleLayout m_layout;
    TitleBackground m_background;
    Rgb m_peakColor{};
    Rgb m_channelSteps{};
    QSize m_frameSize;
    TickerState m_ticker{0};
    QFont m_tickerFont;
    TickerGlyphs m_tickerGlyphs;
    // After a repaint the ticker band shows the background until the next tick.
    bool m_tickerShown = false;
    // Placed and drawn by the screen alone; tests and accessibility tools find
    // them by their object names, the design's names.
    QTimer* Timer2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    // The pieces a tick redraws: band strips top, bottom, left, right
    // ("FrameBandTop"...), and the ticker ("TickerBand").
    std::array<TitleBandPart*, 4> FrameBand{};
    TitleBandPart* TickerBand = nullptr;
    Bevel* Bevel1 = nullptr;
    Bevel* Bevel2 = nullptr;
    Bevel* Bevel3 = nullptr;
    Bevel* Bevel4 = nullptr;
    Bevel* Bevel5 = nullptr;
};
