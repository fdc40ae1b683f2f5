/*
 * Stacks the results screen from the top down: each label's top comes from the one above, and the
 * list takes the height left over the button. The fixed parts use 291 pixels of height, so a title
 * screen must be at least 391 high for the list to have any.
 */
#include "results/resultslayout.h"

namespace {
// The screen sits 50 pixels in from the title screen's top left corner and is
// 99 pixels smaller each way, so the title screen shows round it.
constexpr int ScreenInset = 50;
constexpr int ScreenShrink = 99;
constexpr int WideTitleFrom = 801;

// Each half is rounded down by itself: 925 and 625 give 462 - 312 = 150.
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

    layout.Label2 = QRect(QPoint(CentredLeft(w, Label2Size.width()), 20), Label2Size);
    layout.Label1 = QRect(QPoint(CentredLeft(w, Label1Size.width()),
                                 layout.Label2.top() + layout.Label2.height() + 20),
                          Label1Size);
    layout.label1PointSize = titleBounds.width() >= WideTitleFrom ? 14 : 12;
    layout.Label3 = QRect(
        QPoint(CentredLeft(w, Label3Size.width()), layout.Label1.top() + layout.Label1.height()),
        Label3Size);

    const int listTop = layout.Label3.top() + layout.Label3.height() + 10;
    // For a screen 669 high, listTop is 221 and the height 378, so the list ends at 599, 9 pixels
    // above the button's top at 608.
    layout.ListBox1 = QRect(20, listTop, w - 40, h - listTop - 70);

    layout.Button1 =
        QRect(QPoint(layout.ListBox1.left() + layout.ListBox1.width() - Button1Size.width(),
                     h - Button1Size.height() - 20),
              Button1Size);
    return layout;
}
