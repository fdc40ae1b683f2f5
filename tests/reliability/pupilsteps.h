#pragma once
// A pupil's turn through the whole program, key by key as a pupil makes it:
// a key on the title screen, the class list and the name chosen with arrows
// and Enter, tasks answered with digits and typed numbers, and the results
// screen closed. Each step reports whether the program went where it should.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <random>

#include "programfixture.h"
#include "screeninfront.h"
#include "testrun/testrun.h"
#include "widgetbyname.h"

enum class AnswerStyle { Right, Wrong, Near };

// Keys go where the keyboard is, as on a real screen.
inline void PressKey(Qt::Key key, const QString& text = QString()) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return;
    if (text.isEmpty())
        QTest::keyClick(target, key);
    else
        QTest::sendKeyEvent(QTest::Click, target, key, text, Qt::NoModifier);
    Settle();
}

inline void PressKeys(const QString& text) {
    for (const QChar c : text)
        PressKey(Qt::Key(c.toUpper().unicode()), QString(c));
}

inline bool BecomesActive(QWidget* screen) {
    for (int round = 0; round < 50 && !HasKeyboardInFront(screen); ++round)
        QCoreApplication::processEvents();
    return HasKeyboardInFront(screen);
}

// Title screen -> registration -> a run in progress for entry `entry` (from 0)
// of the class list `file` (from 0, in the file list's order).
inline bool RegisterPupil(ProgramScreens& screens, int file, int entry) {
    PressKey(Qt::Key_Space, " ");
    if (!BecomesActive(screens.kto()))
        return false;
    for (int i = 0; i <= file; ++i)
        PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return, "\r");
    for (int i = 0; i < entry; ++i)
        PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return, "\r"); // the choice: "&Далей" gets the keyboard
    PressKey(Qt::Key_Return, "\r"); // "&Далей"
    return BecomesActive(screens.Test()) && !TestRun.Finished;
}

inline QString TypedNumber(double value) {
    QString text = QString::number(value, 'g', 12);
    text.replace(u'.', u','); // a decimal comma, as on the classroom computers
    return text;
}

// The keys that answer the task on screen in the given style.
inline QString AnswerKeys(AnswerStyle style) {
    if (TaskContent.Kind == akNumber || TaskContent.Kind == akTwoNumbers) {
        switch (style) {
        case AnswerStyle::Right:
            return TypedNumber(TaskContent.ExpectedValue);
        case AnswerStyle::Near:
            return TypedNumber(TaskContent.ExpectedValue + 1.2 * TaskContent.Tolerance);
        case AnswerStyle::Wrong:
            return QString(); // the field keeps its blank
        }
    }
    QString digits;
    for (int position = 1; position <= TaskContent.OptionCount; ++position) {
        const int points = TaskContent.OptionPoints[TaskContent.DisplayOrder[position]];
        const bool right =
            TaskContent.Kind == akOne ? points == TaskContent.TaskPoints : points > 0;
        if (right == (style != AnswerStyle::Wrong)) {
            digits += QChar(u'0' + position);
            if (TaskContent.Kind == akOne || style == AnswerStyle::Wrong)
                break;
        }
    }
    return digits;
}

// Answers the task on screen and presses "Далей" by Enter, Enter.
inline void AnswerTask(AnswerStyle style) {
    PressKeys(AnswerKeys(style));
    PressKey(Qt::Key_Return, "\r");
    PressKey(Qt::Key_Return, "\r");
}

// Esc where the keyboard is: the answer area or "Далей" asks to finish early.
inline void AskToFinish() {
    PressKey(Qt::Key_Escape, QString(QChar(27)));
}

inline void Tick(int times) {
    for (int i = 0; i < times; ++i)
        Timer1Timer();
    Settle();
}

// Closes the results screen in one of the ways a pupil can: a click on
// "Далей", or Tab to it and any letter.
inline bool CloseResults(ProgramScreens& screens, bool byKeys) {
    if (!BecomesActive(screens.Form1()))
        return false;
    if (byKeys) {
        for (int i = 0; i < 3 && QApplication::focusWidget() !=
                                     Widget<QPushButton>(screens.Form1(), "Button1");
             ++i)
            PressKey(Qt::Key_Tab);
        PressKey(Qt::Key_A, "a");
    } else {
        QTest::mouseClick(Widget<QPushButton>(screens.Form1(), "Button1"), Qt::LeftButton);
        Settle();
    }
    return !screens.Form1()->isVisible() && BecomesActive(screens.Form0());
}
