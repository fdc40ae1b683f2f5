/*
 * Computes every rectangle of the test screen from the title bounds and a few measured label
 * widths, without touching a widget. The task area hangs from the top and the instruction and
 * button row stand on the bottom; the answer and illustration areas share the height left between
 * them. Later steps read rectangles set by earlier ones, so the order of the steps matters.
 * Widgets on a panel get coordinates relative to that panel.
 */
#include "testscreen/testlayout.h"

namespace {
// A height of exactly 700 still fills the title's bounds, and a width of exactly 1000 still gets
// the smaller fonts.
constexpr int InsetAbove = 700; // taller title screens get an inset window
constexpr int WideAbove = 1000; // wider title screens get the larger fonts
constexpr int Inset = 50;
constexpr int InsetShrink = 99;      // 99, not 100, in both sizes
constexpr int Panel1DesignHalf = 96; // half of the design width 193
constexpr int TrackBarWidth = 250;
constexpr int HeadingHeight = 16; // Label8 and Label14, bold 10 pt
constexpr int Panel3DesignWidth = 265;
constexpr int SpeedButtonWidth = 89, SpeedButtonHeight = 33;
constexpr int Button1Width = 99, Button1Height = 33;
constexpr int OptionsTop = 23, SecondFieldTop = 63;
constexpr int InputFieldChars = 40;

// QRect::right() is left + width - 1. For left 5 and width 650 this gives 655, the first free
// pixel, where right() gives 654.
int Right(const QRect& r) {
    return r.left() + r.width();
} // exclusive right edge
int Bottom(const QRect& r) {
    return r.top() + r.height();
} // exclusive bottom edge

// Needs Panel5 already set; all results are relative to it.
void PlaceAnswerArea(TestLayout& l, const SelfSizedWidths& widths) {
    l.optionWidth = l.Panel5.width() - 11;
    // Room for nine rows below the top 23 pixels. A panel 362 high gives (362 - 23) / 9 = 37, the
    // remainder being dropped.
    l.optionPitch = (l.Panel5.height() - OptionsTop) / 9;
    const int fieldWidth = InputFieldChars * WindowFontPt;
    const int fieldLeft = (l.Panel5.width() - fieldWidth) / 2;
    l.InputEdit1 = QRect(fieldLeft, OptionsTop, fieldWidth, InputFieldHeight);
    l.InputEdit2 = QRect(fieldLeft, SecondFieldTop, fieldWidth, InputFieldHeight);
    // The label ends exactly where its field begins.
    l.InputLabel1 =
        QRect(fieldLeft - widths.inputLabel, OptionsTop, widths.inputLabel, InputFieldHeight);
    l.InputLabel2 =
        QRect(fieldLeft - widths.inputLabel, SecondFieldTop, widths.inputLabel, InputFieldHeight);
    const int noteTop = Bottom(l.InputEdit2) + 10;
    l.refusalNote = QRect(fieldLeft, noteTop, fieldWidth, 3 * InputFieldHeight);
}
} // namespace

// Positions count from 1. With a pitch of 37, option 1 is at y = 23 and option 9 at 23 + 8 * 37 =
// 319.
QRect TestLayout::option(int position) const {
    return QRect(5, OptionsTop + (position - 1) * optionPitch, optionWidth, OptionHeight);
}

int RightAlignedLeft(int rightEdge, int width) {
    return rightEdge - width;
}

TestLayout ComputeTestLayout(const QRect& title, const SelfSizedWidths& widths) {
    TestLayout l;
    // Step 1: bounds.
    if (title.height() <= InsetAbove)
        l.window = title;
    else
        l.window = QRect(title.left() + Inset, title.top() + Inset, title.width() - InsetShrink,
                         title.height() - InsetShrink);
    // A 1024 x 768 title gives a window of 925 x 669, moved in by 50. Everything below counts from
    // the window's own corner, so only its size matters from here on.
    const int W = l.window.width();
    const int H = l.window.height();
    // Judged by the title's width, not by W: a 1024 title is wide even though its inset window has
    // only 925.
    l.wideScreen = title.width() > WideAbove;

    // Step 2: task counter.
    l.Panel1 = QRect(W / 2 - Panel1DesignHalf, 2, W / 4, 55);
    l.ProgressBar1 = QRect(6, 33, W / 4 - 12, 11);
    // Puts a group 150 pixels wide in the middle of Panel1. W = 925 gives a panel width of 231 and
    // x = 115 - 75 = 40, with the two fields at 108 and 160.
    l.Label4 = QPoint((W / 4) / 2 - 75, 8);
    l.Edit2 = QRect(l.Label4.x() + 68, 8, 30, 21);
    l.Edit3 = QRect(l.Label4.x() + 120, 8, 30, 21);

    // Step 3: time indicators.
    l.TrackBar1 = QRect(W - 253, 40, TrackBarWidth, 22);
    l.Label1 = QPoint(l.TrackBar1.left() + 5, 25);
    l.Label2 = QPoint(W - 20, 25);
    l.Label3 = QPoint(W - 225, 2);
    l.Edit1 = QRect(l.Label3.x() + 120, 0, 33, 21);

    // Step 4: score indicators.
    l.Label6 = QPoint(2, 2);
    l.Edit4 = QRect(120, 1, 31, 21);
    l.label7Top = 2;
    // Only the right edge is fixed, because the label's width changes with its text: 60 pixels of
    // text would start at 195.
    l.label7Right = 255;
    l.TrackBar2 = QRect(3, 45, TrackBarWidth, 16);
    l.Image1 = QRect(13, 33, 233, 15);
    l.Label5 = QRect(2, 20, 258, 13);

    // Step 5: task text area.
    l.Panel2 = QRect(5, 65, W - 10, H / 5);
    l.Label8 = QPoint(l.Panel2.width() / 2 - widths.Label8 / 2 - 5, 8);
    l.Label10 =
        QRect(9, l.Label8.y() + HeadingHeight, l.Panel2.width() - 21, l.Panel2.height() - 36);
    l.label10FontPt = l.wideScreen ? 12 : 10;

    // Step 6: instruction area.
    l.Panel4 = QRect(5, H - 61, W - 10, 60);
    l.Label11 = QRect(10, 5, l.Panel4.width() - 15, 52);
    l.label11FontPt = l.wideScreen ? 11 : 9;

    // Step 7: hint button.
    l.SpeedButton1 =
        QRect(5, l.Panel4.top() - SpeedButtonHeight - 5, SpeedButtonWidth, SpeedButtonHeight);

    // Step 8: answer area, its width taken against Panel3's design width.
    const int panel5Top = Bottom(l.Panel2) + 5;
    // Fills the gap between Panel2 and the button row, 5 pixels clear of each. At 925 x 669 Panel2
    // ends at 198 and the row starts at 570, so the panel runs from 203 to 565.
    l.Panel5 =
        QRect(5, panel5Top, W - Panel3DesignWidth - 10, l.SpeedButton1.top() - 5 - panel5Top);
    l.Label9 = QPoint(l.Panel5.width() / 2 - widths.Label9 / 2, 5);

    // Step 9: Далей, its right edge on Panel5's.
    l.Button1 = QRect(5 + l.Panel5.width() - Button1Width, l.SpeedButton1.top(), Button1Width,
                      Button1Height);

    // Step 10: illustration area.
    const int panel3Left = Right(l.Panel5) + 10;
    // Takes the width left of the window less a 4 pixel margin: with W = 925 it starts at 665 and
    // is 925 - 669 = 256 wide.
    l.Panel3 = QRect(panel3Left, l.Panel5.top(), W - (Right(l.Panel5) + 14), l.Panel5.height());
    l.Label14 = QPoint(l.Panel3.width() / 2 - widths.Label14 / 2, 8);
    l.Image2 =
        QRect(4, l.Label14.y() + HeadingHeight, l.Panel3.width() - 12, l.Panel3.height() - 24);

    // Step 11: title label.
    const int label12Top = l.Button1.top() - 4;
    l.Label12 = QRect(l.Panel3.left(), label12Top, l.Panel3.width(), H - label12Top - 10);

    // Step 12: status line.
    l.Label13 = QRect(Right(l.SpeedButton1) + 5, l.Button1.top(),
                      l.Panel5.width() - SpeedButtonWidth - Button1Width, 33);
    l.label13FontPt = l.wideScreen ? 11 : 9;

    // Comes last because it works from Panel5's final size.
    PlaceAnswerArea(l, widths);
    return l;
}
