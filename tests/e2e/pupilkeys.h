#pragma once
// A pupil's hands on the keyboard: keys go where the keyboard is, the focused
// widget of the active window, and a screen counts as up once it is in front
// with the keyboard.
#include <QApplication>
#include <QtTest>

#include "../support/screeninfront.h"

inline QWidget* KeyboardTarget() {
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

inline void Press(Qt::Key key) {
    QWidget* target = KeyboardTarget();
    QVERIFY2(target, "no window has the keyboard");
    QTest::keyClick(target, key);
}

inline void Type(const QString& text) {
    QWidget* target = KeyboardTarget();
    QVERIFY2(target, "no window has the keyboard");
    QTest::keyClicks(target, text);
}

inline void WaitUntilActive(QWidget* screen) {
    QTRY_VERIFY2_WITH_TIMEOUT(HasKeyboardInFront(screen),
                              qPrintable(screen->objectName() + " did not come up"),
                              15000); // ASan on a small machine is slow
}
