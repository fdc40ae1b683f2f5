#pragma once
// Reading a typed field as a number.
#include <QString>
#include <optional>

// Leading and trailing blanks are ignored; then an optional sign, digits with
// at most one decimal separator ("," or "." alike; at least one digit), and an
// optional exponent "e"/"E" (Latin or Cyrillic е/Е) with optional sign and
// digits (none reads as 0). Anything else gives no value.
std::optional<double> TextToNumber(const QString& text);
