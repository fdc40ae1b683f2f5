#include "look/keycharacter.h"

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
