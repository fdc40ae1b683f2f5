#pragma once
#include <QChar>

// The decimal separator of the user's regional settings: the C library's
// locale on Linux (Qt sets it from LANG), the region's own on Windows.
// Reading a typed number takes "," and "." alike whatever it is
// (numberconv.h), so that the same answer earns the same points everywhere.
QChar RegionalDecimalSeparator();
