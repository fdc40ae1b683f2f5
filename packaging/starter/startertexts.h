#pragma once
// What the starter tells the user when the test cannot start.
#include <QString>

namespace startertext {
inline const QString Caption = QStringLiteral("Vornaly");
inline const QString CannotStart = QStringLiteral("Тэст не можа пачацца.");
inline const QString CannotMake = QStringLiteral("Не ўдалося стварыць працоўную папку %1: %2.");
inline const QString CannotEnter = QStringLiteral("Не ўдалося адкрыць працоўную папку %1: %2.");
inline const QString CannotWrite =
    QStringLiteral("У працоўную папку %1 нельга запісваць (%2): вынікі не захаваліся б.");
inline const QString CannotCopy =
    QStringLiteral("Не ўдалося скапіраваць спісы класаў у працоўную папку %1: %2.");
inline const QString CannotRun = QStringLiteral("Не ўдалося запусціць праграму %1: %2.");
inline const QString NoFolderForSheet =
    QStringLiteral("Працоўнай папкі %1 няма: класнага ліста не скласці.");
inline const QString CannotMakeSheet =
    QStringLiteral("Не ўдалося скласці класны ліст папкі %1: %2.");
inline const QString CannotOpenSheet =
    QStringLiteral("Класны ліст складзены, але яго не ўдалося адкрыць: %1.");
inline const QString CannotShowSheet = QStringLiteral("Класны ліст не можа быць паказаны.");
inline const QString CallTheTeacher = QStringLiteral("Паклічце настаўніка.");
inline const QString ForTheTeacher =
    QStringLiteral("Працоўную папку для ўсіх вучняў задае радок folder= у файле %1; "
                   "зменная VORNALY_DIR мае перавагу.");

// Why a file operation failed, by its error number.
inline const QString FileInTheWay = QStringLiteral("на гэтым месцы ўжо ёсць файл, а не папка");
inline const QString NoPermission = QStringLiteral("няма дазволу");
inline const QString ReadOnlyDisk = QStringLiteral("дыск толькі для чытання");
inline const QString DiskFull = QStringLiteral("на дыску няма месца");
inline const QString NoSuchFolder = QStringLiteral("няма такой папкі або праграмы");
} // namespace startertext
