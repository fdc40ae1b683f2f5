#pragma once
// What a grab of the whole screen shows of the program, read from its pixels
// alone: which screen is in front, whether the title's frame band shows in
// the margins around it, where something changed between two grabs.
#include <QImage>
#include <QRect>
#include <QStringList>

enum class SeenScreen { Title, Registration, Test, Results, Other };

const char* SeenScreenName(SeenScreen screen);

// The screen the pixels show: the title by its background picture (`tile`)
// in its margin, the others by their face colour just inside their left edge
// (inside the band, or at the screen's edge where no band shows) and by the
// colours only they have (the registration's green class list,
// the test's yellow task counter).
SeenScreen ScreenSeen(const QImage& shot, const QImage& tile);

// The title's band at the middle of each edge of the screen must show the
// band's ramp: dark at its outer and inner edge, brightest at its middle,
// alike on both sides of the middle. One text a margin where it does not.
QStringList FrameBandProblems(const QImage& shot);

// Where the screen area (inside the band) differs between two grabs, in
// rows and columns with many changed pixels (a clock's digits are too few);
// the title's ticker band left out;
// an empty rectangle when nothing there changed.
QRect ChangedArea(const QImage& before, const QImage& after);

// Whether any pixel of the screen area (inside the band, or the whole screen
// where no band shows) differs between two grabs.
bool AnyChangeInside(const QImage& before, const QImage& after);
