// The character a key press types, as the registration screen's lists and
// buttons read it and as the answer area's fields and options read it.
#include <QKeyEvent>
#include <QTest>

#include "look/keycharacter.h"

// Builds key events by hand and checks two readings of them: which character a press types, and
// whether it answers a caption's access letter. Both tests are table-driven: a data function fills
// rows of key, modifiers and text with the expected results, and the test of the same name runs
// once for each row. The events go straight to the functions under test, so no widget, focus or
// real keyboard is involved. The declaration below lets modifiers travel as a column type of their
// own.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {
// Lies outside the 0 to 65535 range of a QChar, so it can't be mistaken for a typed character.
constexpr int NoCharacter = -1;

// Flattens the optional result to an int, so that one column type can hold both a character code
// and "nothing typed".
int ReadKey(int key, Qt::KeyboardModifiers modifiers, const QString& text, KeyReading reading) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    const std::optional<QChar> character = KeyPressCharacter(event, reading);
    return character ? character->unicode() : NoCharacter;
}
} // namespace

class KeyCharacterTest : public QObject {
    Q_OBJECT
private slots:
    // Each row: what a list or button reads, and what a field reads.
    void bothReadingsOfOneKeyPress_data();
    void bothReadingsOfOneKeyPress();
    // A box's access letters by the letter a key types and by its place.
    void accessLettersByLetterAndPlace_data();
    void accessLettersByLetterAndPlace();
};

void KeyCharacterTest::bothReadingsOfOneKeyPress_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("listOrButton");
    QTest::addColumn<int>("field");
    // Qt Test checks each streamed value against its column's type, so single modifiers are
    // wrapped as Qt::KeyboardModifiers and keys are cast to int.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const int enter = EnterCharacter.unicode(), esc = EscCharacter.unicode();
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << enter << enter;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "\r" << enter << enter;
    // Enter is the exception among the Ctrl rows: a list or button still reads it, though Ctrl+A
    // and Ctrl+V give it nothing.
    QTest::newRow("Ctrl+Enter is still Enter")
        << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\r" << enter
        << enter;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "\x1b" << esc << esc;
    // The event does carry the text "\t", so an answer copied straight from the text would fail
    // here.
    QTest::newRow("Tab types nothing")
        << int(Qt::Key_Tab) << none << "\t" << NoCharacter << NoCharacter;
    QTest::newRow("Shift+Tab types nothing")
        << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << NoCharacter
        << NoCharacter;
    QTest::newRow("arrow types nothing")
        << int(Qt::Key_Left) << none << "" << NoCharacter << NoCharacter;
    // The key code says nothing about the letter, so 0x0439 can come only from the text.
    QTest::newRow("Cyrillic letter")
        << int(Qt::Key_unknown) << none << QString(QChar(0x0439)) << 0x0439 << 0x0439;
    QTest::newRow("digit") << int(Qt::Key_5) << none << "5" << int('5') << int('5');
    QTest::newRow("Alt+digit: only a field sees the digit")
        << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::AltModifier) << "5" << NoCharacter
        << int('5');
    QTest::newRow("Ctrl+A: only a field sees the control character")
        << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x01" << NoCharacter
        << 0x01;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8 << 8;
    QTest::newRow("Ctrl+Backspace still rubs out in a field")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\b"
        << NoCharacter << 8;
    // The one row where the list or button reads a character and the field reads none.
    QTest::newRow("Delete is left to the field")
        << int(Qt::Key_Delete) << none << "\x7f" << 0x7f << NoCharacter;
    QTest::newRow("Ctrl+V pastes one refused character into a field")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x16" << NoCharacter
        << int(PasteCharacter.unicode());
}

void KeyCharacterTest::bothReadingsOfOneKeyPress() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    // QTEST takes the expected value from the named column; a mismatch here ends the row before
    // the field reading is tried.
    QTEST(ReadKey(key, modifiers, text, KeyReading::CommandsTypeNothing), "listOrButton");
    QTEST(ReadKey(key, modifiers, text, KeyReading::EditingField), "field");
}

void KeyCharacterTest::accessLettersByLetterAndPlace_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scanCode"); // 0: no place, as from a program
    QTest::addColumn<bool>("yes");     // answers "&Так"
    QTest::addColumn<bool>("no");      // answers "&Не"
#ifdef Q_OS_WIN
    constexpr int N = 0x31, Y = 0x15, D = 0x20;
#else
    // These systems number a key 8 higher, so N is 0x31 + 8 = 0x39 here.
    constexpr int N = 0x31 + 8, Y = 0x15 + 8, D = 0x20 + 8; // X and Wayland key codes
#endif
    const Qt::KeyboardModifiers none = Qt::NoModifier, alt = Qt::AltModifier;
    const QString te(QChar(0x0442)), en(QChar(0x043d));
    QTest::newRow("Т in the Belarusian layout") << 0x422 << none << te << N << true << false;
    QTest::newRow("Н in the Belarusian layout") << 0x41d << none << en << Y << false << true;
    // Latin "n" is in neither caption, so only the key's place can make this a yes.
    QTest::newRow("the N key in the Latin layout")
        << int(Qt::Key_N) << none << "n" << N << true << false;
    QTest::newRow("the Y key in the Latin layout")
        << int(Qt::Key_Y) << none << "y" << Y << false << true;
    QTest::newRow("Alt+N, typing nothing") << int(Qt::Key_N) << alt << "" << N << true << false;
    QTest::newRow("Shift+Y") << int(Qt::Key_Y) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Y"
                             << Y << false << true;
    // The place matches "&Так", yet Ctrl must keep the press from answering.
    QTest::newRow("Ctrl+N is a command")
        << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x0e" << N << false
        << false;
    // With scan code 0 the letter alone has to decide.
    QTest::newRow("Т from a program, no place") << 0x422 << none << te << 0 << true << false;
    QTest::newRow("another letter") << int(Qt::Key_D) << none << "d" << D << false << false;
}

void KeyCharacterTest::accessLettersByLetterAndPlace() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, scanCode);
    // This longer constructor is used because it takes the native scan code; the native virtual
    // key and modifiers stay 0.
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, quint32(scanCode), 0, 0, text);
    QTEST(KeyIsAccessLetter(event, QStringLiteral("&Так")), "yes");
    QTEST(KeyIsAccessLetter(event, QStringLiteral("&Не")), "no");
}

QTEST_MAIN(KeyCharacterTest)
#include "tst_keycharacter.moc"
