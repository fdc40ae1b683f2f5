/*
 * Looks up Qt's own interface texts in a fixed table keyed by context and source text, and leaves
 * every text that is not in the table to Qt.
 */
#include "platform/qtstrings_be.h"

#include <QHash>

QString BelarusianQtStrings::translate(const char* context, const char* sourceText, const char*,
                                       int) const {
    // Built once, on the first call, and only read afterwards. The "&" that marks a shortcut
    // letter is part of the key, so a source text must match to the character.
    static const QHash<QString, QString> strings = {
        {"QPlatformTheme|&Yes", "&Так"},
        {"QPlatformTheme|&No", "&Не"},
        {"QPlatformTheme|OK", "Добра"},
        {"QPlatformTheme|Cancel", "Адмена"},
        {"QPlatformTheme|Close", "Закрыць"},
        {"QLineEdit|&Undo", "&Адмяніць"},
        {"QLineEdit|&Redo", "&Паўтарыць"},
        {"QLineEdit|Cu&t", "&Выразаць"},
        {"QLineEdit|&Copy", "&Капіраваць"},
        {"QLineEdit|&Paste", "&Уставіць"},
        {"QLineEdit|Delete", "Выдаліць"},
        {"QLineEdit|Select All", "Вылучыць усё"},
        {"QScrollBar|Scroll here", "Пракруціць сюды"},
        {"QScrollBar|Left edge", "Левы край"},
        {"QScrollBar|Top", "Уверсе"},
        {"QScrollBar|Right edge", "Правы край"},
        {"QScrollBar|Bottom", "Унізе"},
        {"QScrollBar|Page left", "Старонка ўлева"},
        {"QScrollBar|Page up", "Старонка ўверх"},
        {"QScrollBar|Page right", "Старонка ўправа"},
        {"QScrollBar|Page down", "Старонка ўніз"},
        {"QScrollBar|Scroll left", "Пракруціць улева"},
        {"QScrollBar|Scroll up", "Пракруціць уверх"},
        {"QScrollBar|Scroll right", "Пракруціць управа"},
        {"QScrollBar|Scroll down", "Пракруціць уніз"},
    };
    // The context "QLineEdit" with the text "Cu&t" gives the key "QLineEdit|Cu&t", which finds
    // "&Выразаць".
    const auto found =
        strings.constFind(QString::fromLatin1(context) + u'|' + QString::fromUtf8(sourceText));
    // A null string tells Qt that this translator has no answer: it asks the other installed ones
    // and finally shows the source text.
    return found == strings.constEnd() ? QString() : *found;
}
