/*
 * Runs a table of Qt key codes through the title's key classifier and compares the action it
 * picks: ask to quit, do nothing or open the registration. The classifier receives a key code
 * alone, without modifiers, text or a window, so the verdict for a row can rest on nothing else.
 */
#include <QTest>

#include "shell/titlekeys.h"

// Qt Test keeps table values in QVariant, so the enum has to be known as a metatype.
Q_DECLARE_METATYPE(TitleKeyAction)

class TestTitleKeys : public QObject {
    Q_OBJECT
private slots:
    // Esc asks; control, modifier, logo and menu keys do nothing; every other key opens.
    void keysAreClassifiedByName_data();
    void keysAreClassifiedByName();
};

void TestTitleKeys::keysAreClassifiedByName_data() {
    // Held as int so that a raw code can stand beside Qt's named keys; the check casts it back to
    // Qt::Key.
    QTest::addColumn<int>("key");
    QTest::addColumn<TitleKeyAction>("action");
    const auto ask = TitleKeyAction::AskQuit;
    const auto none = TitleKeyAction::Nothing;
    const auto open = TitleKeyAction::OpenRegistration;
    QTest::newRow("Esc asks to quit") << int(Qt::Key_Escape) << ask;

    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none;
    // Qt gives Shift+Tab a key code of its own, so a rule for Key_Tab alone would let it open the
    // registration.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << none;
    QTest::newRow("Return") << int(Qt::Key_Return) << none;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << none;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << none;
    QTest::newRow("Control") << int(Qt::Key_Control) << none;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << none;
    QTest::newRow("AltGr") << int(Qt::Key_AltGr) << none;
    QTest::newRow("Pause") << int(Qt::Key_Pause) << none;
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << none;
    QTest::newRow("keypad 5 without Num Lock (Clear)") << int(Qt::Key_Clear) << none;
    QTest::newRow("left logo key") << int(Qt::Key_Super_L) << none;
    QTest::newRow("right logo key") << int(Qt::Key_Super_R) << none;
    QTest::newRow("logo key reported as Meta") << int(Qt::Key_Meta) << none;
    QTest::newRow("menu key") << int(Qt::Key_Menu) << none;
    QTest::newRow("input method switch") << int(Qt::Key_Henkan) << none;
    QTest::newRow("unknown key") << int(Qt::Key_unknown) << none;

    QTest::newRow("Space") << int(Qt::Key_Space) << open;
    QTest::newRow("letter A") << int(Qt::Key_A) << open;
    QTest::newRow("letter Z") << int(Qt::Key_Z) << open;
    // For letters like this one Qt uses the Unicode value as the key code, here capital A at
    // U+0410.
    QTest::newRow("Cyrillic letter") << int(0x0410) << open;
    QTest::newRow("digit 0") << int(Qt::Key_0) << open;
    QTest::newRow("digit 9") << int(Qt::Key_9) << open;
    QTest::newRow("arrow left") << int(Qt::Key_Left) << open;
    QTest::newRow("arrow down") << int(Qt::Key_Down) << open;
    QTest::newRow("F1") << int(Qt::Key_F1) << open;
    QTest::newRow("F12") << int(Qt::Key_F12) << open;
    QTest::newRow("Home") << int(Qt::Key_Home) << open;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << open;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << open;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << open;
    QTest::newRow("Print Screen") << int(Qt::Key_Print) << open;
    // Num Lock and Scroll Lock open the registration while Caps Lock does nothing, so treating the
    // lock keys as one group would break these rows.
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << open;
    QTest::newRow("Scroll Lock") << int(Qt::Key_ScrollLock) << open;
    QTest::newRow("comma") << int(Qt::Key_Comma) << open;
    QTest::newRow("volume up") << int(Qt::Key_VolumeUp) << open;
}

void TestTitleKeys::keysAreClassifiedByName() {
    QFETCH(int, key);
    QFETCH(TitleKeyAction, action);
    QCOMPARE(ClassifyTitleKey(static_cast<Qt::Key>(key)), action);
}

QTEST_GUILESS_MAIN(TestTitleKeys)
#include "tst_titlekeys.moc"
