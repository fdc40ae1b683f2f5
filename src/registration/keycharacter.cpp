/*
 * Turns key presses into characters and matches a character against a caption's marked letter.
 */
#include "registration/keycharacter.h"

std::optional<QChar> KeyPressCharacter(int key, Qt::KeyboardModifiers modifiers,
                                       const QString& text) {
    // Enter and Esc are settled before the modifiers are looked at, so Ctrl+Enter still gives 13.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return EnterCharacter;
    if (key == Qt::Key_Escape)
        return EscCharacter;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return std::nullopt;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (text.isEmpty())
        return std::nullopt;
    return text.front();
}

QChar AccessLetter(const QString& caption) {
    const qsizetype marker = caption.indexOf(u'&');
    if (marker < 0 || marker + 1 >= caption.size())
        return {};
    return caption.at(marker + 1);
}

bool IsAccessLetter(QChar character, const QString& caption) {
    const QChar letter = AccessLetter(caption);
    // Without the null test a null character would match a caption that has no access letter.
    return !letter.isNull() && character.toUpper() == letter.toUpper();
}
