#pragma once
// The encodings a results file may come in: the program writes Windows-1251;
// an editor that saved the file again may have made it UTF-8 or UTF-16.
#include <QByteArrayView>
#include <QString>
#include <optional>

enum class TextEncoding { Cp1251, Utf8, Utf16 };

// The text of bytes in the encoding, without a byte-order mark.
QString DecodedText(QByteArrayView bytes, TextEncoding encoding);

// The encoding in which the first non-empty line of `head` (the start of a
// file) is a results line; nothing when it is no results file.
std::optional<TextEncoding> ResultsFileEncoding(QByteArrayView head);

// A decoded line with characters no results line holds: undecodable bytes
// or control characters (C1 ones included).
bool HoldsUndecodableText(QStringView line);
