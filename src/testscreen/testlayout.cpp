#include "testscreen/testlayout.h"

namespace {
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

int Right(const QRect& r) {
    return r.left() + r.width();
} // exclusive right edge
int Bottom(const QRect& r) {
    return r.top() + r.height();
} // exclusive bottom edge

void PlaceAnswerArea(TestLayout& l, const SelfSizedWidths& widths) {
    l.optionWidth = l.panel5.width() - 11;
    l.optionPitch = (l.panel5.height() - OptionsTop) / 9;
    const int fieldWidth = InputFieldChars * WindowFontPt;
    const int fieldLeft = (l.panel5.width() - fieldWidth) / 2;
    l.inputEdit1 = QRect(fieldLeft, OptionsTop, fieldWidth, InputFieldHeight);
    l.inputEdit2 = QRect(fieldLeft, SecondFieldTop, fieldWidth, InputFieldHeight);
    l.inputLabel1 =
        QRect(fieldLeft - widths.inputLabel, OptionsTop, widths.inputLabel, InputFieldHeight);
    l.inputLabel2 =
        QRect(fieldLeft - widths.inputLabel, SecondFieldTop, widths.inputLabel, InputFieldHeight);
    const int noteTop = Bottom(l.inputEdit2) + 10;
    l.refusalNote = QRect(fieldLeft, noteTop, fieldWidth, 3 * InputFieldHeight);
}
} // namespace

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
    const int W = l.window.width();
    const int H = l.window.height();
    l.wideScreen = title.width() > WideAbove;

    // Step 2: task counter.
    l.panel1 = QRect(W / 2 - Panel1DesignHalf, 2, W / 4, 55);
    l.progressBar1 = QRect(6, 33, W / 4 - 12, 11);
    l.label4 = QPoint((W / 4) / 2 - 75, 8);
    l.edit2 = QRect(l.label4.x() + 68, 8, 30, 21);
    l.edit3 = QRect(l.label4.x() + 120, 8, 30, 21);

    // Step 3: time indicators.
    l.trackBar1 = QRect(W - 253, 40, TrackBarWidth, 22);
    l.label1 = QPoint(l.trackBar1.left() + 5, 25);
    l.label2 = QPoint(W - 20, 25);
    l.label3 = QPoint(W - 225, 2);
    l.edit1 = QRect(l.label3.x() + 120, 0, 33, 21);

    // Step 4: score indicators.
    l.label6 = QPoint(2, 2);
    l.edit4 = QRect(120, 1, 31, 21);
    l.label7Top = 2;
    l.label7Right = 255;
    l.trackBar2 = QRect(3, 45, TrackBarWidth, 16);
    l.image1 = QRect(13, 33, 233, 15);
    l.label5 = QRect(2, 20, 258, 13);

    // Step 5: task text area.
    l.panel2 = QRect(5, 65, W - 10, H / 5);
    l.label8 = QPoint(l.panel2.width() / 2 - widths.label8 / 2 - 5, 8);
    l.label10 =
        QRect(9, l.label8.y() + HeadingHeight, l.panel2.width() - 21, l.panel2.height() - 36);
    l.label10FontPt = l.wideScreen ? 12 : 10;

    // Step 6: instruction area.
    l.panel4 = QRect(5, H - 61, W - 10, 60);
    l.label11 = QRect(10, 5, l.panel4.width() - 15, 52);
    l.label11FontPt = l.wideScreen ? 11 : 9;

    // Step 7: hint button.
    l.speedButton1 =
        QRect(5, l.panel4.top() - SpeedButtonHeight - 5, SpeedButtonWidth, SpeedButtonHeight);

    // Step 8: answer area, its width taken against Panel3's design width.
    const int panel5Top = Bottom(l.panel2) + 5;
    l.panel5 =
        QRect(5, panel5Top, W - Panel3DesignWidth - 10, l.speedButton1.top() - 5 - panel5Top);
    l.label9 = QPoint(l.panel5.width() / 2 - widths.label9 / 2, 5);

    // Step 9: Далей, its right edge on Panel5's.
    l.button1 = QRect(5 + l.panel5.width() - Button1Width, l.speedButton1.top(), Button1Width,
                      Button1Height);

    // Step 10: illustration area.
    const int panel3Left = Right(l.panel5) + 10;
    l.panel3 = QRect(panel3Left, l.panel5.top(), W - (Right(l.panel5) + 14), l.panel5.height());
    l.label14 = QPoint(l.panel3.width() / 2 - widths.label14 / 2, 8);
    l.image2 =
        QRect(4, l.label14.y() + HeadingHeight, l.panel3.width() - 12, l.panel3.height() - 24);

    // Step 11: title label.
    const int label12Top = l.button1.top() - 4;
    l.label12 = QRect(l.panel3.left(), label12Top, l.panel3.width(), H - label12Top - 10);

    // Step 12: status line.
    l.label13 = QRect(Right(l.speedButton1) + 5, l.button1.top(),
                      l.panel5.width() - SpeedButtonWidth - Button1Width, 33);
    l.label13FontPt = l.wideScreen ? 11 : 9;

    PlaceAnswerArea(l, widths);
    return l;
}
