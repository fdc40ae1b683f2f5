#pragma once
// The geometry of the test screen: every rectangle that FormCreate places,
// computed once from the title screen's bounds. Children of a panel are
// relative to the panel's top-left corner, all others to the window.
#include <QPoint>
#include <QRect>

// Widths of the labels that size themselves to their text, measured in the
// fonts they are drawn with; the centring rules read them.
struct SelfSizedWidths {
    int label8 = 0;     // "Тэкст задання"
    int label9 = 0;     // "Вобласць адказаў"
    int label14 = 0;    // "Ілюстрацыя."
    int inputLabel = 0; // InputLabel1/2 with their empty caption
};

struct TestLayout {
    QRect window;
    bool wideScreen = false; // the title screen is wider than 1000 pixels

    // Task counter (Panel1 and what it holds).
    QRect panel1, progressBar1, edit2, edit3;
    QPoint label4;
    // Time indicators.
    QRect trackBar1, edit1;
    QPoint label1, label2, label3;
    // Score indicators.
    QPoint label6;
    QRect edit4;
    int label7Top = 0, label7Right = 0;
    QRect trackBar2, image1, label5;
    // Task text, instruction, hint button, answer area, Далей.
    QRect panel2, label10;
    QPoint label8;
    QRect panel4, label11;
    QRect speedButton1;
    QRect panel5;
    QPoint label9;
    QRect button1;
    // Illustration, title and status line.
    QRect panel3, image2;
    QPoint label14;
    QRect label12, label13;

    int label10FontPt = 10, label11FontPt = 9, label13FontPt = 9;

    // The answer area inside Panel5.
    int optionPitch = 0, optionWidth = 0;
    QRect inputEdit1, inputEdit2, inputLabel1, inputLabel2;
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
