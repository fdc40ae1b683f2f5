#pragma once
// Key presses as the screens' character handlers see them: one character a
// key types, as the handlers of the design's screens took it.
#include <QChar>
#include <QString>
#include <optional>

class QKeyEvent;

constexpr QChar BackspaceCharacter(8);
constexpr QChar EnterCharacter(13);
constexpr QChar EscCharacter(27);
constexpr QChar PasteCharacter(0x16); // what a paste types where a field filters its keys

// How a handler reads keys. A list or a button takes no character from a key
// held with Ctrl, Alt or Meta. A field that edits its text by the characters
// gets Backspace as 8, leaves Delete to the field, gets a paste as
// PasteCharacter, and sees what a held Ctrl or Alt types.
enum class KeyReading { CommandsTypeNothing, EditingField };

// The character a key press types: 13 for Enter (either key), 27 for Esc,
// otherwise the first character of the key's text. Keys that type nothing
// (arrows, Home, function keys) and Tab give none.
std::optional<QChar> KeyPressCharacter(const QKeyEvent& event, KeyReading reading);

// The letter after "&" in a caption ("&Далей" gives "Д"), or a null QChar.
QChar AccessLetter(const QString& caption);

// True when the character is the caption's access letter, in either case.
bool IsAccessLetter(QChar character, const QString& caption);

// The letter the pressed key is marked with in the Belarusian layout, found
// by the key's place on the keyboard whichever layout is on (the Latin N key
// gives Т), or a null QChar for keys off the letter rows and events that
// carry no place (made by a program).
QChar BelarusianLetterAtPlace(const QKeyEvent& event);

// True when a key, alone or held with Alt, is the caption's access letter by
// the letter it types or by the Belarusian letter at its place; Ctrl and
// Meta chords never are.
bool KeyIsAccessLetter(const QKeyEvent& event, const QString& caption);
