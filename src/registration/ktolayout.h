#pragma once
// Where the registration screen puts its widgets: rules over the title
// screen's size (all divisions integer divisions), kept apart from the
// widgets so the arithmetic can be checked on its own.
#include <QPoint>
#include <QRect>

struct KtoLayout {
    QRect Window;       // in the program window's coordinates, the screen's
    QRect Label1;       // heading, fixed 481 x 57
    QRect Bevel1;       // frame round the working area
    QPoint Label3;      // "choose the class" heading, sized to its text
    QRect FileListBox1; // class list files
    QRect Bevel4;       // line between the two lists
    QRect ListBox1;     // names of the chosen class
    QPoint Label4;      // names heading, centred over ListBox1
    QRect BitBtn1;      // back
    QRect BitBtn2;      // continue
    QRect Label6;       // help text
    QRect Label5;       // status line
    int FileListPointSize = 10;
    int NamesListPointSize = 10;
    int HelpPointSize = 8;
};

constexpr int KtoButtonWidth = 97;
constexpr int KtoButtonHeight = 41;

// `label4Width` is the names heading's width in its font, which centres it.
KtoLayout ComputeKtoLayout(const QRect& titleBounds, int label4Width);
