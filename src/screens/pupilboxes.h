#pragma once
// The boxes the pupil answers: a Yes/No question, a warning and an error.
// Every screen opens them through Boxes(), so that a test puts its own in
// their place at one spot; the program uses the real modal boxes, drawn
// inside the program's window (screens/boxinwindow.h).
#include <QString>

class QWidget;

class PupilBoxes {
public:
    virtual ~PupilBoxes() = default;
    // A modal question over `parent`; true for Yes. No is the default button
    // and the Esc answer, so a stray Enter never takes the step. `name` is the
    // box's object name, by which its opener finds it while it is open.
    virtual bool askYesNo(QWidget* parent, const QString& caption, const QString& text,
                          const QString& name) = 0;
    virtual void warn(QWidget* parent, const QString& caption, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& caption, const QString& text) = 0;
};

// The boxes in use: the real ones unless a test has put others in their place.
PupilBoxes& Boxes();
// Tests: these boxes from now on (nullptr: the real ones again).
void ReplaceBoxes(PupilBoxes* boxes);
// The real modal boxes, for a test that passes some boxes on to them.
PupilBoxes& RealBoxes();
