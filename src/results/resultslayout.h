#pragma once
// Where the widgets of the results screen go, from the title screen's bounds.
#include <QRect>

struct ResultsLayout {
    QRect screen;
    QRect Label2;
    QRect Label1;
    QRect Label3;
    QRect ListBox1;
    QRect Button1;
    int label1PointSize = 12; // the result text: larger on screens wider than 800
};

// Design sizes of the fixed-size widgets.
inline constexpr QSize Label2Size{625, 41};
inline constexpr QSize Label1Size{633, 105};
inline constexpr QSize Label3Size{617, 25};
inline constexpr QSize Button1Size{97, 41};

// Positions inside the screen are relative to its top left corner.
ResultsLayout ComputeResultsLayout(const QRect& titleBounds);
