#pragma once
// The fixed texts of the test screen, exactly as the pupil sees them (some
// mix in Latin look-alike letters and runs of blanks on purpose).
#include <QString>

namespace TestTexts {
inline QString WindowTitleText() {
    return QStringLiteral("Тест по астрономии №1");
}
inline QString Label6DesignText() {
    return QStringLiteral("Сума  бaлаў:                  з");
}
inline QString Label5Text() {
    return QStringLiteral("    0  1    2     3      4      5      6      7      8      9     10");
}
inline QString Label4Text() {
    return QStringLiteral("Заданне          з");
}
inline QString Label3DesignText() {
    return QStringLiteral("Запас часу:                 c з");
}
inline QString Label8Text() {
    return QStringLiteral("Тэкст задання");
}
inline QString Label14Text() {
    return QStringLiteral("Ілюстрацыя.");
}
inline QString Label9Text() {
    return QStringLiteral("Вобласць адказаў");
}
inline QString SpeedButton1Caption() {
    return QStringLiteral("Падказка");
}
inline QString Button1Caption() {
    return QStringLiteral("Далей");
}
inline QString TitleLine1() {
    return QStringLiteral("Фізіка, 9 клас.");
}
inline QString TitleLine2() {
    return QStringLiteral("Вектары, дзеянні над імі");
}
inline QString TitleLine3() {
    return QStringLiteral("Зарвіль");
}
inline QString MaxPrefix() {
    return QStringLiteral("(max ");
}
inline QString MaxSuffix() {
    return QStringLiteral(")");
}
inline QString OptionSeparator() {
    return QStringLiteral(". ");
}
// Shown in the answer area when "Далей" meets a field text that is no number.
inline QString RefusalNote() {
    return QStringLiteral(
        "Набраны тэкст не з’яўляецца лікам. Выпраўце яго і націсніце кнопку \"Далей\".");
}
} // namespace TestTexts
