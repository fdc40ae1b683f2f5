/*
 * Supplies the starter's Belarusian messages as templates whose numbered places the callers fill
 * with arg(). Whole sentences name a folder, file or program as %1 and, where a cause is known,
 * take it as %2. The causes are the short phrases at the end, which are complete only inside such
 * a sentence.
 */
#pragma once
// What the starter tells the user when the test cannot start.
#include <QString>

namespace StarterTexts {
inline QString CannotStart() {
    return QStringLiteral("Тэст не можа пачацца.");
}
// Pass both values in one arg() call: chained calls would treat a "%2" inside the folder's name as
// a place to fill.
inline QString CannotMake() {
    return QStringLiteral("Не ўдалося стварыць працоўную папку %1: %2.");
}
inline QString CannotEnter() {
    return QStringLiteral("Не ўдалося адкрыць працоўную папку %1: %2.");
}
inline QString CannotWrite() {
    return QStringLiteral("У працоўную папку %1 нельга запісваць (%2): вынікі не захаваліся б.");
}
inline QString CannotCopy() {
    return QStringLiteral("Не ўдалося скапіраваць спісы класаў у працоўную папку %1: %2.");
}
inline QString CannotRun() {
    return QStringLiteral("Не ўдалося запусціць праграму %1: %2.");
}
inline QString NoFolderForSheet() {
    return QStringLiteral("Працоўнай папкі %1 няма: класнага ліста не скласці.");
}
inline QString CannotMakeSheet() {
    return QStringLiteral("Не ўдалося скласці класны ліст папкі %1: %2.");
}
// By this point the page exists, so %1 is its path and the teacher can open it by hand.
inline QString CannotOpenSheet() {
    return QStringLiteral("Класны ліст складзены, але яго не ўдалося адкрыць: %1.");
}
inline QString CannotShowSheet() {
    return QStringLiteral("Класны ліст не можа быць паказаны.");
}
inline QString CallTheTeacher() {
    return QStringLiteral("Паклічце настаўніка.");
}
// %1 is the settings file. The starter ends every refusal with this text, for pupil and teacher
// alike.
inline QString ForTheTeacher() {
    return QStringLiteral("Працоўную папку для ўсіх вучняў задае радок folder= у файле %1; "
                          "зменная VORNALY_DIR мае перавагу.");
}

// Why a file operation failed, by its error number.
inline QString FileInTheWay() {
    // Lower case and without a full stop, because the phrase lands mid-sentence, before the
    // template's own punctuation.
    return QStringLiteral("на гэтым месцы ўжо ёсць файл, а не папка");
}
inline QString NoPermission() {
    return QStringLiteral("няма дазволу");
}
inline QString ReadOnlyDisk() {
    return QStringLiteral("дыск толькі для чытання");
}
inline QString DiskFull() {
    return QStringLiteral("на дыску няма месца");
}
inline QString NoSuchFolder() {
    return QStringLiteral("няма такой папкі або праграмы");
}
} // namespace StarterTexts
