#pragma once
// The geometry of the test screen: every rectangle that FormCreate places,
// computed once from the title screen's bounds. Children of a panel are
// relative to the panel's top-left corner, all others to the window.
#include <QPoint>
#include <QRect>

// Widths of the labels that size themselves to their text, measured in the
// fonts they are drawn with; the centring rules read them.
struct SelfSizedWidths {
    int Label8 = 0;     // "Тэкст задання"
    int Label9 = 0;     // "Вобласць адказаў"
    int Label14 = 0;    // "Ілюстрацыя."
    int inputLabel = 0; // InputLabel1/2 with their empty caption
};

struct TestLayout {
    QRect window;
    bool wideScreen = false; // the title screen is wider than 1000 pixels

    // Task counter (Panel1 and what it holds).
    QRect Panel1, ProgressBar1, Edit2, Edit3;
    QPoint Label4;
    // Time indicators.
    QRect TrackBar1, Edit1;
    QPoint Label1, Label2, Label3;
    // Score indicators.
    QPoint Label6;
    QRect Edit4;
    int label7Top = 0, label7Right = 0;
    QRect TrackBar2, Image1, Label5;
    // Task text, instruction, hint button, answer area, Далей.
    QRect Panel2, Label10;
    QPoint Label8;
    QRect Panel4, Label11;
    QRect SpeedButton1;
    QRect Panel5;
    QPoint Label9;
    QRect Button1;
    // Illustration, title and status line.
    QRect Panel3, Image2;
    QPoint Label14;
    QRect Label12, Label13;

    int label10FontPt = 10, label11FontPt = 9, label13FontPt = 9;

    // The answer area inside Panel5.
    int optionPitch = 0, optionWidth = 0;
    QRect InputEdit1, InputEdit2, InputLabel1, InputLabel2;
    QRect refusalNote; // where the note about a text that is no number appears

    // OptionCheck[i] and OptionRadio[i], 1 <= i <= 9.
    QRect option(int position) const;
};

// Window font size; the number fields are 40 characters of it wide.
constexpr int WindowFontPt = 8;
constexpr int OptionHeight = 17;
constexpr int InputFieldHeight = 21;

TestLayout ComputeTestLayout(const QRect& titleBounds, const SelfSizedWidths& widths);

// Label7 grows and shrinks to the left: its left edge for a text this wide.
int RightAlignedLeft(int rightEdge, int width);
