/*
 * Computes the registration screen's geometry from the title screen's bounds without touching a
 * widget. The window comes first, and later rectangles build on earlier ones, so the assignments
 * must keep their order. Positions other than Window's are relative to the window's own corner.
 */
#include "registration/ktolayout.h"

namespace {
constexpr int Label1Width = 481;
constexpr int Label1Height = 57;
constexpr int Bevel4Width = 9;
constexpr int Label5Height = 21;
constexpr int Label6Height = 57;
} // namespace

KtoLayout ComputeKtoLayout(const QRect& titleBounds, int label4Width) {
    KtoLayout l;
    const int screenWidth = titleBounds.width();
    // A title screen of 1024 x 768 at (0, 0) gives a window of 925 x 669 at (50, 50), leaving 49
    // pixels free at the right and bottom.
    l.Window = QRect(titleBounds.left() + 50, titleBounds.top() + 50, titleBounds.width() - 99,
                     titleBounds.height() - 99);
    const int wk = l.Window.width();
    const int hk = l.Window.height();

    l.Label1 = QRect(wk / 2 - Label1Width / 2 - 5, 20, Label1Width, Label1Height);
    l.Bevel1 = QRect(20, 90, wk - 40, hk - 180);
    l.Label3 = QPoint(l.Bevel1.left() + 20, l.Bevel1.top() + 10);
    l.FileListBox1 = QRect(l.Label3.x(), l.Label3.y() + 30, wk / 4, l.Bevel1.height() - 80);

    const int bevel4Height = l.Bevel1.height() - 80;
    l.Bevel4 =
        QRect(l.FileListBox1.left() + l.FileListBox1.width() + 20,
              l.Bevel1.top() + l.Bevel1.height() / 2 - bevel4Height / 2, Bevel4Width, bevel4Height);
    // With wk = 925 the frame is 885 wide and the file list 231, so this list runs from 311 for
    // 574 pixels and ends at 885, 20 short of the frame's edge.
    l.ListBox1 = QRect(l.Bevel4.left() + 20, l.FileListBox1.top(),
                       l.Bevel1.width() - l.FileListBox1.width() - 80, l.Bevel1.height() - 80);
    l.Label4 = QPoint(l.ListBox1.left() + l.ListBox1.width() / 2 - label4Width / 2, l.Label3.y());

    l.BitBtn1 = QRect(l.Bevel1.left(), hk - 80, KtoButtonWidth, KtoButtonHeight);
    l.BitBtn2 = QRect(l.Bevel1.left() + l.Bevel1.width() - l.BitBtn1.width(), hk - 80,
                      KtoButtonWidth, KtoButtonHeight);
    const int helpLeft = l.BitBtn1.left() + l.BitBtn1.width() + 10;
    l.Label6 = QRect(helpLeft, l.BitBtn1.top(),
                     l.BitBtn2.left() - l.BitBtn1.left() - l.BitBtn1.width() - 20, Label6Height);
    l.Label5 = QRect(l.ListBox1.left(), l.ListBox1.top() + l.ListBox1.height() + 10,
                     l.ListBox1.width(), Label5Height);

    // The limits are exclusive: a width of 800 gives 10, 10 and 8, while 1024 gives 12, 11 and 10.
    l.FileListPointSize = screenWidth > 800 ? 12 : 10;
    l.NamesListPointSize = screenWidth > 800 ? 11 : 10;
    l.HelpPointSize = screenWidth > 1000 ? 10 : 8;
    return l;
}
