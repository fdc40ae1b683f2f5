#pragma once
// The answer widgets inside Panel5: nine check boxes, nine radio buttons,
// two number fields with their labels, and the keyboard rules that join
// them to "Далей". Built once; each task only shows, hides and resets them.
#include <QObject>
#include <array>

#include "testrun/answerstate.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
struct TestLayout;

class AnswerArea : public QObject {
    Q_OBJECT
public:
    // Creates the widgets in Panel5 in their Tab order; `button1` is "Далей".
    AnswerArea(QWidget* panel5, QWidget* button1, const TestLayout& layout);

    // The widget side of ClearAnswerArea and ShowTask; TaskContent is read as it stands.
    void clear();
    void show();
    AnswerState answer() const;
    // The typed text is no number: say so and put the pupil back into the field.
    void showRefusal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CheckKeyPress(QObject* sender, QChar key);
    // True when the field takes the character; false drops it (refused, or used up here).
    bool InputKeyPress(QObject* sender, QChar key);
    bool moveByArrow(QObject* sender, bool forward);
    void radioToggled(int position, bool ticked);
    int optionPosition(QObject* widget) const;
    int shownOptionCount() const;

    QWidget* m_button1;
    std::array<QCheckBox*, MaxOptions + 1> OptionCheck{};
    std::array<QRadioButton*, MaxOptions + 1> OptionRadio{};
    QLineEdit* InputEdit1;
    QLineEdit* InputEdit2;
    QLabel* InputLabel1;
    QLabel* InputLabel2;
    QLabel* m_refusalNote;
};
