/*
 * Takes the first byte of the C locale's decimal point as Latin-1.
 */
#include "platform/decimalseparator.h"

#include <clocale>

QChar RegionalDecimalSeparator() {
    return QChar::fromLatin1(std::localeconv()->decimal_point[0]);
}
