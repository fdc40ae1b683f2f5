/*
 * Holds the starter's messages as pairs of a Belarusian and an English text and fills in both
 * halves with one call. A caller takes a template from a function and puts in a path and often a
 * reason; the reason may itself be a pair, so that each half gets its own language.
 */
#pragma once
// What the starter tells the user when the test cannot start. These are
// for whoever looks after the computer as much as for the pupil: each comes
// in Belarusian and, under it, in English.
#include <QString>

// One text in both languages. Its %1, %2 take names, the same in both, or
// other texts of both languages.
struct AdminText {
    QString belarusian;
    QString english;

    // All arguments go into a single QString::arg call, which replaces the placeholders in one
    // pass: a folder named a%2 put in for %1 keeps its %2. The arguments are expanded once for
    // each language, so CannotMake().arg(path, NoPermission()) says "няма дазволу" in one half and
    // "permission denied" in the other.
    template <typename... Args> AdminText arg(const Args&... args) const {
        return {belarusian.arg(In(args, true)...), english.arg(In(args, false)...)};
    }

private:
    // A path has no language and goes into both halves as it is; the flag is there only so that
    // both overloads are called alike.
    static QString In(const QString& name, bool) { return name; }
    static QString In(const AdminText& text, bool belarusian) {
        return belarusian ? text.belarusian : text.english;
    }
};

namespace StarterTexts {
inline AdminText CannotStart() {
    return {QStringLiteral("Тэст не можа пачацца."), QStringLiteral("The test cannot start.")};
}
inline AdminText CannotMake() {
    return {QStringLiteral("Не ўдалося стварыць працоўную папку %1: %2."),
            QStringLiteral("The working folder %1 could not be made: %2.")};
}
inline AdminText CannotEnter() {
    return {QStringLiteral("Не ўдалося адкрыць працоўную папку %1: %2."),
            QStringLiteral("The working folder %1 could not be opened: %2.")};
}
// The reason stands in brackets in mid-sentence here, so the reason texts further down must stay
// fragments without a capital or a full stop.
inline AdminText CannotWrite() {
    return {QStringLiteral("У працоўную папку %1 нельга запісваць (%2): вынікі не захаваліся б."),
            QStringLiteral("Nothing can be written into the working folder %1 (%2): the results "
                           "would be lost.")};
}
inline AdminText CannotCopy() {
    return {QStringLiteral("Не ўдалося скапіраваць спісы класаў у працоўную папку %1: %2."),
            QStringLiteral("The class lists could not be copied into the working folder %1: %2.")};
}
inline AdminText CannotRun() {
    return {QStringLiteral("Не ўдалося запусціць праграму %1: %2."),
            QStringLiteral("The program %1 could not be started: %2.")};
}
inline AdminText NoFolderForSheet() {
    return {QStringLiteral("Працоўнай папкі %1 няма: класнага ліста не скласці."),
            QStringLiteral("There is no working folder %1: no class sheet can be made.")};
}
inline AdminText CannotMakeSheet() {
    return {QStringLiteral("Не ўдалося скласці класны ліст папкі %1: %2."),
            QStringLiteral("The class sheet of the folder %1 could not be made: %2.")};
}
inline AdminText CannotOpenSheet() {
    return {QStringLiteral("Класны ліст складзены, але яго не ўдалося адкрыць: %1."),
            QStringLiteral("The class sheet is made, but no browser opened it: %1.")};
}
inline AdminText CannotShowSheet() {
    return {QStringLiteral("Класны ліст не можа быць паказаны."),
            QStringLiteral("The class sheet cannot be shown.")};
}
// The pupil's own line.
inline QString CallTheTeacher() {
    // One string and not a pair: it is added to the Belarusian half only.
    return QStringLiteral("Паклічце настаўніка.");
}
// The precedence told here is the one ChooseWorkFolder follows, which looks at VORNALY_DIR before
// the settings file; the two must change together.
inline AdminText ForTheTeacher() {
    return {QStringLiteral("Працоўную папку для ўсіх вучняў задае радок folder= у файле %1; "
                           "зменная VORNALY_DIR мае перавагу."),
            QStringLiteral("The working folder of every pupil is set by the line folder= in the "
                           "file %1; the variable VORNALY_DIR comes first.")};
}

// Why a file operation failed, by its error number.
inline AdminText FileInTheWay() {
    return {QStringLiteral("на гэтым месцы ўжо ёсць файл, а не папка"),
            QStringLiteral("a file stands where the folder should be")};
}
inline AdminText NoPermission() {
    return {QStringLiteral("няма дазволу"), QStringLiteral("permission denied")};
}
inline AdminText ReadOnlyDisk() {
    return {QStringLiteral("дыск толькі для чытання"), QStringLiteral("the disk is read-only")};
}
inline AdminText DiskFull() {
    return {QStringLiteral("на дыску няма месца"), QStringLiteral("the disk is full")};
}
// FailureReason gives this for ENOENT, whether a folder could not be entered or the program could
// not be run, so the wording has to fit both.
inline AdminText NoSuchFolder() {
    return {QStringLiteral("няма такой папкі або праграмы"),
            QStringLiteral("no such folder or program")};
}
} // namespace StarterTexts
