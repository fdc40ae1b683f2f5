#include "platform/decimalseparator.h"

#include <windows.h>

// The C run-time keeps "." whatever the region says.
QChar RegionalDecimalSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) < 2)
        return u'.';
    return QChar(char16_t(separator[0]));
}
