#pragma once
// Key presses as the registration screen's character handlers see them.
#include <QChar>
#include <QString>
#include <Qt>
#include <optional>

constexpr QChar EnterCharacter(13);
constexpr QChar EscCharacter(27);

// The character a key press types: 13 for Enter (either key), 27 for Esc,
// otherwise the key's text. Keys that type nothing (arrows, Home, function
// keys), Tab, and combinations with Ctrl or Alt give none.
std::optional<QChar> KeyPressCharacter(int key, Qt::KeyboardModifiers modifiers,
                                       const QString& text);

// The letter after "&" in a caption ("&Далей" gives "Д"), or a null QChar.
QChar AccessLetter(const QString& caption);

// True when the character is the caption's access letter, in either case.
bool IsAccessLetter(QChar character, const QString& caption);
