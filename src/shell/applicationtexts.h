#pragma once
// The texts of the program as a whole, outside any one screen.
#include <QString>

namespace ApplicationTexts {

// The box of an error nothing else caught, without and with its own words.
inline QString UnexpectedError() {
    return QStringLiteral("Нечаканая памылка праграмы.");
}
inline QString UnexpectedErrorBefore() {
    return QStringLiteral("Нечаканая памылка праграмы: ");
}

} // namespace ApplicationTexts
