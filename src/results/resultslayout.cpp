#include "results/resultslayout.h"

namespace {
// The screen sits 50 pixels in from the title screen's top left corner and is
// 99 pixels smaller each way, so the title screen shows round it.
constexpr int ScreenInset = 50;
constexpr int ScreenShrink = 99;
constexpr int WideTitleFrom = 801;

int CentredLeft(int screenWidth, int widgetWidth) {
    return screenWidth / 2 - widgetWidth / 2;
}
} // namespace

ResultsLayout ComputeResultsLayout(const QRect& titleBounds) {
    ResultsLayout layout;
    layout.screen = QRect(titleBounds.left() + ScreenInset, titleBounds.top() + ScreenInset,
                          titleBounds.width() - ScreenShrink, titleBounds.height() - ScreenShrink);
    const int w = layout.screen.width();
    const int h = layout.screen.height();

    layout.label2 = QRect(QPoint(CentredLeft(w, Label2Size.width()), 20), Label2Size);
    layout.label1 = QRect(QPoint(CentredLeft(w, Label1Size.width()),
                                 layout.label2.top() + layout.label2.height() + 20),
                          Label1Size);
    layout.label1PointSize = titleBounds.width() >= WideTitleFrom ? 14 : 12;
    layout.label3 = QRect(
        QPoint(CentredLeft(w, Label3Size.width()), layout.label1.top() + layout.label1.height()),
        Label3Size);

    const int listTop = layout.label3.top() + layout.label3.height() + 10;
    layout.listBox1 = QRect(20, listTop, w - 40, h - listTop - 70);

    layout.button1 =
        QRect(QPoint(layout.listBox1.left() + layout.listBox1.width() - Button1Size.width(),
                     h - Button1Size.height() - 20),
              Button1Size);
    return layout;
}
