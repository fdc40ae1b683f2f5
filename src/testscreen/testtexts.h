#pragma once
// The fixed texts of the test screen, exactly as the pupil sees them (some
// mix in Latin look-alike letters and runs of blanks on purpose).
#include <QString>

namespace testtext {
inline const QString WindowTitleText = QStringLiteral("Тест по астрономии №1");
inline const QString Label6DesignText = QStringLiteral("Сума  бaлаў:                  з");
inline const QString Label5Text =
    QStringLiteral("    0  1    2     3      4      5      6      7      8      9     10");
inline const QString Label4Text = QStringLiteral("Заданне          з");
inline const QString Label3DesignText = QStringLiteral("Запас часу:                 c з");
inline const QString Label8Text = QStringLiteral("Тэкст задання");
inline const QString Label14Text = QStringLiteral("Ілюстрацыя.");
inline const QString Label9Text = QStringLiteral("Вобласць адказаў");
inline const QString SpeedButton1Caption = QStringLiteral("Падказка");
inline const QString Button1Caption = QStringLiteral("Далей");
inline const QString TitleLine1 = QStringLiteral("Фізіка, 9 клас.");
inline const QString TitleLine2 = QStringLiteral("Вектары, дзеянні над імі");
inline const QString TitleLine3 = QStringLiteral("Зарвіль");
inline const QString MaxPrefix = QStringLiteral("(max ");
inline const QString MaxSuffix = QStringLiteral(")");
inline const QString OptionSeparator = QStringLiteral(". ");
// Shown in the answer area when "Далей" meets a field text that is no number.
inline const QString RefusalNote =
    QStringLiteral("Набраны тэкст не з’яўляецца лікам. Выпраўце яго і націсніце кнопку \"Далей\".");
} // namespace testtext
