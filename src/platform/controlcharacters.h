#pragma once
// Control characters in a text that came from a file (a class list, the
// computer's name): a TAB, a BEL or an escape sequence would go raw into the
// results and "Protokol", and a line break would split or forge their lines.
#include <QString>

inline bool IsControlCharacter(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// The text with a blank for every control character.
inline QString BlankControlCharacters(QString text) {
    for (QChar& c : text) {
        if (IsControlCharacter(c))
            c = u' ';
    }
    return text;
}
