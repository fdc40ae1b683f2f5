#include "look/keycharacter.h"

#include "look/scancode.h"

#include <QKeyEvent>

std::optional<QChar> KeyPressCharacter(const QKeyEvent& event, KeyReading reading) {
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return EnterCharacter;
    if (key == Qt::Key_Escape)
        return EscCharacter;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return std::nullopt;
    if (reading == KeyReading::EditingField) {
        if (key == Qt::Key_Backspace)
            return BackspaceCharacter;
        if (key == Qt::Key_Delete)
            return std::nullopt; // the field deletes forward by itself
        if (event.matches(QKeySequence::Paste))
            return PasteCharacter;
    } else if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    if (event.text().isEmpty())
        return std::nullopt;
    return event.text().front();
}

QChar AccessLetter(const QString& caption) {
    const qsizetype marker = caption.indexOf(u'&');
    if (marker < 0 || marker + 1 >= caption.size())
        return {};
    return caption.at(marker + 1);
}

bool IsAccessLetter(QChar character, const QString& caption) {
    const QChar letter = AccessLetter(caption);
    return !letter.isNull() && character.toUpper() == letter.toUpper();
}

namespace {
// The letter keys by their scan code (PC set 1, look/scancode.h), with their
// Belarusian letters.
struct PlacedLetter {
    quint32 scanCode;
    char16_t letter;
};
constexpr PlacedLetter BelarusianRows[] = {
    {0x29, u'Ё'},                                                         // `
    {0x10, u'Й'}, {0x11, u'Ц'}, {0x12, u'У'}, {0x13, u'К'}, {0x14, u'Е'}, // Q W E R T
    {0x15, u'Н'}, {0x16, u'Г'}, {0x17, u'Ш'}, {0x18, u'Ў'}, {0x19, u'З'}, // Y U I O P
    {0x1a, u'Х'}, {0x1e, u'Ф'}, {0x1f, u'Ы'}, {0x20, u'В'}, {0x21, u'А'}, // [ A S D F
    {0x22, u'П'}, {0x23, u'Р'}, {0x24, u'О'}, {0x25, u'Л'}, {0x26, u'Д'}, // G H J K L
    {0x27, u'Ж'}, {0x28, u'Э'}, {0x2c, u'Я'}, {0x2d, u'Ч'}, {0x2e, u'С'}, // ; ' Z X C
    {0x2f, u'М'}, {0x30, u'І'}, {0x31, u'Т'}, {0x32, u'Ь'}, {0x33, u'Б'}, // V B N M ,
    {0x34, u'Ю'},                                                         // .
};

} // namespace

QChar BelarusianLetterAtPlace(const QKeyEvent& event) {
    const quint32 scanCode = ScanCode(event);
    for (const PlacedLetter& placed : BelarusianRows) {
        if (placed.scanCode == scanCode)
            return QChar(placed.letter);
    }
    return {};
}

bool KeyIsAccessLetter(const QKeyEvent& event, const QString& caption) {
    const Qt::KeyboardModifiers chord =
        event.modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier);
    if (chord != Qt::NoModifier)
        return false;
    // With Alt held, some layouts type nothing: the key's own letter then
    // comes from Qt's key code.
    QChar typed = event.text().isEmpty() ? QChar() : event.text().front();
    if ((typed.isNull() || !typed.isLetter()) && event.key() > 0 && event.key() <= 0xffff)
        typed = QChar(event.key());
    const QChar placed = BelarusianLetterAtPlace(event);
    return (!typed.isNull() && IsAccessLetter(typed, caption)) ||
           (!placed.isNull() && IsAccessLetter(placed, caption));
}
