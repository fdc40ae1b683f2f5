/*
 * Keeps the program's wording apart from the code that prints it: headings and legends for the
 * pages, reasons for what was not read, terminal messages and the help. Most functions return a
 * fixed text; the others fill in placeholders or pick a word by number, with Counted choosing the
 * plural form for PupilCount and Tries. Lookups by number or enum return an empty string when
 * nothing matches. Nothing here changes between calls, so writers on different threads can share
 * the functions. Several legends repeat signs and rules kept elsewhere and have to be changed
 * together with them.
 */
#pragma once
// The sheet's own texts, in Belarusian, as the teacher reads them.
#include "sheet/sheetinputs.h"

#include <QString>
#include <iterator>

namespace SheetTexts {
// QStringLiteral lays the text down as UTF-16 at compile time, so a call copies no characters; the
// compiler has to read this source as UTF-8.
inline QString Title() {
    return QStringLiteral("Класны ліст");
}
inline QString Made() {
    return QStringLiteral("Складзены");
}
inline QString Folders() {
    return QStringLiteral("Папкі");
}
inline QString ResultsFiles() {
    return QStringLiteral("файлаў вынікаў");
}
inline QString Runs() {
    return QStringLiteral("вынікаў");
}
inline QString Copies() {
    return QStringLiteral("Знойдзена яшчэ раз у копіях і ўлічана адзін раз: вынікаў");
}
inline QString CopiedBlocks() {
    return QStringLiteral("блокаў пратакола");
}
inline QString Class() {
    return QStringLiteral("Клас");
}
inline QString ClassLists() {
    return QStringLiteral("Спіс");
}
inline QString Tested() {
    return QStringLiteral("Праверана вучняў");
}
// Means "of" between two numbers: 12 tested of 25 listed reads "12 з 25".
inline QString Of() {
    return QStringLiteral("з");
}
inline QString Mean() {
    return QStringLiteral("Сярэдняя адзнака");
}
inline QString Median() {
    return QStringLiteral("Медыяна адзнак");
}
// The brackets state what LessonSheet::statistics counts, one last mark a pupil; if that changes,
// so must this text.
inline QString Distribution() {
    return QStringLiteral("Размеркаванне адзнак (апошняя адзнака кожнага вучня)");
}
// The count and the word in the form Belarusian gives it after that count:
// `one` after 1, 21, 31 …, `few` after 2–4, 22–24 …, `many` after the rest.
inline QString Counted(int count, const char16_t* one, const char16_t* few, const char16_t* many) {
    // Here `tens` is the last two digits, not the tens digit: 112 gives 12 and 2 and takes `many`,
    // while 121 gives 21 and 1 and takes `one`. A count of 0 takes `many`.
    const int tens = count % 100, ones = count % 10;
    // 11 fails the first test by its last two digits and the second by its last digit, 1, and so
    // falls through to `many`; 12 to 14 are kept out of `few` by the range in the second test.
    const char16_t* word = ones == 1 && tens != 11                              ? one
                           : ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? few
                                                                                : many;
    // fromUtf16 without a length reads up to the terminating zero, so the three forms must be
    // zero-terminated, as u"" literals are.
    return QString::number(count) + u' ' + QString::fromUtf16(word);
}
// "1 вучань", "3 вучні", "5 вучняў", "11 вучняў", "21 вучань".
inline QString PupilCount(int count) {
    return Counted(count, u"вучань", u"вучні", u"вучняў");
}
// MarkBar(7, 3) gives "Адзнака 7: 3 вучні".
inline QString MarkBar(int mark, int count) {
    return QStringLiteral("Адзнака %1: %2").arg(QString::number(mark), PupilCount(count));
}
inline QString Number() {
    return QStringLiteral("№");
}
inline QString Pupil() {
    return QStringLiteral("Вучань");
}
inline QString DateTime() {
    return QStringLiteral("Дата і час");
}
inline QString Clock() {
    return QStringLiteral("Час");
}
inline QString Computer() {
    return QStringLiteral("Камп'ютар");
}
// The 20 is part of the wording, so another highest score has to be entered here by hand.
inline QString Score() {
    return QStringLiteral("Балы з 20");
}
inline QString Seconds() {
    return QStringLiteral("Секунд");
}
inline QString Mark() {
    return QStringLiteral("Адзнака");
}
inline QString LastMark() {
    return QStringLiteral("Апошняя адзнака");
}
inline QString BestMark() {
    return QStringLiteral("Лепшая адзнака");
}
inline QString Note() {
    return QStringLiteral("Заўвага");
}
// Said of anyone, boy or girl: the lesson has no result of the pupil.
inline QString Absent() {
    return QStringLiteral("няма выніку");
}
// The mark of a lesson missed, as class registers have it.
inline QString MissedMark() {
    return QStringLiteral("н");
}
// Explains the signs of the grid's cells. The letter is typed out here, not taken from
// MissedMark(), so the two have to be changed together.
inline QString MissedLegend() {
    return QStringLiteral(
        "н — не было на ўроку; — тэст не скончаны; у дужках — спробы, калі іх некалькі.");
}
// Why the same score may give marks one apart: the mark's random step.
inline QString MarkStepLegend() {
    // The scores are plain text, not drawn from the rule that gives the marks; a change to that
    // rule needs this list changed as well.
    return QStringLiteral(
        "Аднолькавы бал можа даць адзнакі, што адрозніваюцца на адзін: пры 1, 2, 4, 6, 8, 10, "
        "12, 14, 16 і 18 балах праграма выпадкова павышае адзнаку на адзін. Гэта не памылка.");
}
// Repeats the sign of CountsMark(), which has to stay the same for the legend to fit. It describes
// the run whose RunCell::counts is set.
inline QString CountsLegend() {
    return QStringLiteral("✓ — спроба, адзнака якой улічана (апошняя скончаная).");
}
inline QString CountsMark() {
    return QStringLiteral("✓");
}
// "2 спробы", "5 спроб", "21 спроба".
inline QString Tries(int count) {
    return Counted(count, u"спроба", u"спробы", u"спроб");
}
// The months as the grid heads them.
inline QString Month(int month) {
    static const char16_t* const names[] = {u"Студзень", u"Люты",       u"Сакавік",  u"Красавік",
                                            u"Травень",  u"Чэрвень",    u"Ліпень",   u"Жнівень",
                                            u"Верасень", u"Кастрычнік", u"Лістапад", u"Снежань"};
    // Months count from 1, as QDate::month() gives them, and the table from 0. An invalid date has
    // month 0 and gets an empty string instead of a read before the table.
    return month >= 1 && month <= 12 ? QString::fromUtf16(names[month - 1]) : QString();
}
// The nine tasks of the bank, by their row of the chain, as a teacher names them.
inline QString TaskKind(int step) {
    // The position in this table is the meaning: entry n names row n of TaskSequence, so a change
    // of order there must be repeated here, or tasks get each other's names.
    static const char16_t* const kinds[] = {
        u"Сума вектараў па правілу трохвугольніка: на якім рысунку",
        u"Сума вектараў па правілу паралелаграма: на якім рысунку",
        u"Якім можа быць модуль сумы двух вектараў",
        u"Які вектар роўны здабытку вектара на лік",
        u"Модуль здабытку вектара на лік",
        u"Праекцыя вектара на вось",
        u"Модуль вектара па рысунку",
        u"Праекцыя вектара, памножанага на лік",
        u"Праекцыя сумы двух вектараў"};
    // The bound comes from the table itself: 8 gives the last name, -1 and 9 an empty string. A
    // TaskRow without a step has no number to pass, so the caller has to take its wording instead.
    return step >= 0 && step < int(std::size(kinds)) ? QString::fromUtf16(kinds[step]) : QString();
}
inline QString RightAnswer() {
    return QStringLiteral("Правільны адказ");
}
// The dash here means that the question names no answer, while in MissedLegend() it means an
// unfinished test, so the two legends cannot stand in for each other.
inline QString RightAnswerLegend() {
    return QStringLiteral("Правільны адказ — той, за які праграма дае ўсе балы; «—»: пытанне "
                          "яго не называе (рысунак кожны раз выбіраецца выпадкова).");
}
inline QString LessonsLink() {
    return QStringLiteral("усе ўрокі класа");
}
// Breaks off after the word for class, so that the class's name can follow; ProtocolsOfClass() is
// built alike.
inline QString LessonsOfClass() {
    return QStringLiteral("Урокі, клас");
}
inline QString AllLessonsLegend() {
    return QStringLiteral("Дата вядзе да ўрока гэтага дня: лічбы, адзнакі і хто не быў.");
}
inline QString Lesson() {
    return QStringLiteral("Урок");
}
inline QString AllLessons() {
    return QStringLiteral("Усе ўрокі");
}
inline QString LessonTested() {
    return QStringLiteral("Праверана");
}
// The brackets hold the rule for TaskRow's figures: a pupil with three runs in the lesson enters
// them once, with the last.
inline QString Tasks() {
    return QStringLiteral("Заданні (апошняя спроба кожнага вучня)");
}
inline QString Group() {
    return QStringLiteral("Заданне");
}
inline QString TaskKindHeading() {
    return QStringLiteral("Што пытаецца");
}
// The remark in brackets fits TaskRow::wording, which has its numbers taken out; QuestionAsked()
// is the heading without it.
inline QString Question() {
    return QStringLiteral("Пытанне (без лікаў)");
}
inline QString QuestionAsked() {
    return QStringLiteral("Пытанне");
}
inline QString Answered() {
    return QStringLiteral("Адказвалі");
}
inline QString PointsEarned() {
    return QStringLiteral("Балы");
}
inline QString Share() {
    return QStringLiteral("Доля балаў");
}
// A lesson can have marks and still no tasks: marks come from the results files, the tasks' points
// from protocol blocks.
inline QString NoTasks() {
    return QStringLiteral("Пратаколаў гэтага ўрока не знойдзена.");
}
inline QString AnswerHeading() {
    return QStringLiteral("Адказ");
}
inline QString Points() {
    return QStringLiteral("Бал");
}
inline QString NoBlock() {
    return QStringLiteral("няма ў пратаколе");
}
// Goes with RunCell::blockComputer. The text has no placeholder, so the caller has to join the
// name on.
inline QString BlockNamesComputer() {
    return QStringLiteral("пратакол: камп'ютар");
}
inline QString LeftUnfinished() {
    return QStringLiteral("тэст пакінуты нескончаным");
}
inline QString ProtocolsOfClass() {
    return QStringLiteral("Пратаколы, клас");
}
// For the protocols' page numbered 0, which WriteSheetFiles makes only when Sheet::unlisted has
// someone in it.
inline QString ProtocolsOfUnlisted() {
    return QStringLiteral("Пратаколы вучняў, якіх няма ў спісах");
}
inline QString ProtocolsLink() {
    return QStringLiteral("пратаколы класа");
}
inline QString BackToSheet() {
    return QStringLiteral("да класнага ліста");
}
inline QString Protocol() {
    return QStringLiteral("пратакол");
}
inline QString Unlisted() {
    return QStringLiteral("Вучні, якіх няма ў спісах класаў");
}
// True only while Sheet::unlisted is empty.
inline QString NoUnlisted() {
    return QStringLiteral("Усе вынікі належаць вучням са спісаў.");
}
inline QString Protocols() {
    return QStringLiteral("Пратаколы");
}
inline QString BackToRow() {
    return QStringLiteral("да радка ў табліцы");
}
inline QString CutShort() {
    return QStringLiteral("блок абрэзаны");
}
inline QString Line() {
    return QStringLiteral("радок");
}
inline QString NotRead() {
    return QStringLiteral("Не прачытана");
}
inline QString NotReadNotice() {
    return QStringLiteral("Не ўсё прачытана:");
}
// Shares its name with an enumerator of SheetExitCode. The namespace keeps them apart; a
// using-directive for SheetTexts in sheetprogram.cpp would make the plain name ambiguous there.
inline QString EverythingRead() {
    return QStringLiteral("Усё прачытана.");
}
inline QString File() {
    return QStringLiteral("Файл");
}
inline QString LineNumber() {
    return QStringLiteral("Радок");
}
inline QString Reason() {
    return QStringLiteral("Прычына");
}
inline QString Text() {
    return QStringLiteral("Тэкст");
}
inline QString OtherFiles() {
    return QStringLiteral("Іншыя файлы");
}
// Only notRead decides the exit code, so a file that is listed merely among the other files leaves
// it at EverythingRead.
inline QString OtherFilesNote() {
    return QStringLiteral("Гэтыя файлы не пачынаюцца з радка вынікаў і не чыталіся:");
}

// The heading row of sheet.csv.
inline QString CsvHeading() {
    // Eight columns, separated by semicolons: class, pupil, date, time, computer, points, seconds,
    // mark. The rows written below must keep this order. The text has no line end of its own.
    return QStringLiteral("клас;вучань;дата;час;камп'ютар;балы;секунды;адзнака");
}

// The switch has a case for each reason and no default, so a compiler that warns about unhandled
// enumerators points here when a reason is added. The empty return after it is reached only by a
// value outside the enum.
inline QString ReasonText(NotReadReason reason) {
    switch (reason) {
    case NotReadReason::FolderUnreadable:
        return QStringLiteral("папку немагчыма прачытаць");
    case NotReadReason::FileUnreadable:
        return QStringLiteral("файл немагчыма адкрыць");
    case NotReadReason::LinkNotFollowed:
        return QStringLiteral("спасылка на іншы файл: не чыталася");
    case NotReadReason::NotAPlainFile:
        return QStringLiteral("не звычайны файл (канал, прылада): не чытаўся");
    case NotReadReason::ReadBrokenOff:
        return QStringLiteral("чытанне файла перарвалася");
    case NotReadReason::UnknownEncoding:
        return QStringLiteral("невядомае кадаванне");
    case NotReadReason::NotAResultsLine:
        return QStringLiteral("не радок вынікаў");
    // One item stands for many lines here, and the brackets send the reader to NotReadItem::text
    // for their number.
    case NotReadReason::MoreBadLines:
        return QStringLiteral("яшчэ радкі, якія не радкі вынікаў (колькі — у тэксце)");
    case NotReadReason::OutsideProtocolBlock:
        return QStringLiteral("радок па-за блокам пратакола");
    case NotReadReason::ProtocolBlockCutShort:
        return QStringLiteral("блок пратакола абрэзаны");
    }
    return {};
}

// What the program says on the terminal: Belarusian, then English in brackets.
inline QString WrongCommand() {
    return QStringLiteral("няправільны загад");
}
// One arg call fills both places, because arg replaces every occurrence of the lowest-numbered
// marker. NothingInFolders() and CannotWrite() rely on the same rule.
inline QString NoFolder(const QString& folder) {
    return QStringLiteral("няма папкі %1 (no folder %1)").arg(folder);
}
inline QString NoFolderReadable() {
    return QStringLiteral("ніводная папка не чытаецца (no folder can be read)");
}
// Takes all the folders as one string, already joined by the caller.
inline QString NothingInFolders(const QString& folders) {
    return QStringLiteral("у %1 няма ні файлаў вынікаў, ні спісаў класаў, ні пратакола: "
                          "ліст не складзены (no results, class lists or protocol in %1)")
        .arg(folders);
}
inline QString FromAfterTo(const QString& from, const QString& to) {
    return QStringLiteral("--from %1 пазней за --to %2 (the first day is after the last)")
        .arg(from, to);
}
inline QString CannotWrite(const QString& file) {
    return QStringLiteral("не атрымалася запісаць %1 (cannot write %1)").arg(file);
}
// With 3 more items and the page out/sheet.html this gives "… яшчэ 3 (out/sheet.html)".
inline QString MoreNotRead(qsizetype more, const QString& page) {
    return QStringLiteral("… яшчэ %1 (%2)").arg(QString::number(more), page);
}
// The numbers are made into strings first because the arg overload that fills several markers in
// one pass takes only strings. One pass keeps a "%2" inside a path as it is.
inline QString Written(const QString& files, qsizetype runs, qsizetype notRead) {
    return QStringLiteral("%1: %2 вынікаў (results), %3 не прачытана (not read)")
        .arg(files, QString::number(runs), QString::number(notRead));
}
// For 40, 12 and 30 this gives "чытаю 40 % (12 з 30 МБ)": a percent sign followed by a space is no
// marker and stays. Chained calls do no harm here, since a number cannot bring in a marker.
inline QString ReadingProgress(int percent, qint64 doneMegabytes, qint64 totalMegabytes) {
    return QStringLiteral("чытаю %1 % (%2 з %3 МБ)")
        .arg(percent)
        .arg(doneMegabytes)
        .arg(totalMegabytes);
}
// Names sheet.html alone because WriteSheetFiles reports progress only from WriteHtmlSheet; the
// other files are written meanwhile without a count.
inline QString WritingProgress(qint64 megabytes) {
    return QStringLiteral("пішу sheet.html: %1 МБ").arg(megabytes);
}
inline QString BadDate(const QString& option, const QString& value) {
    return QStringLiteral("%1 %2: дата павінна быць ГГГГ-ММ-ДД (the date must be YYYY-MM-DD)")
        .arg(option, value);
}
// The English half comes ready-made from the caller, as it does for MissingValue() and
// UnexpectedValue(); the neighbouring messages carry their own.
inline QString UnknownOption(const QString& names, const QString& english) {
    return QStringLiteral("невядомы параметр %1 (%2)").arg(names, english);
}
inline QString MissingValue(const QString& name, const QString& english) {
    return QStringLiteral("пасля %1 не названа значэнне (%2)").arg(name, english);
}
inline QString UnexpectedValue(const QString& name, const QString& english) {
    return QStringLiteral("%1 не бярэ значэння (%2)").arg(name, english);
}
inline QString OutputTwice() {
    return QStringLiteral("-o названа двойчы (-o given more than once)");
}

// The Belarusian and English halves say the same and have to be changed together. The file names
// and the exit codes 0, 1 and 2 are typed out, so they must follow the names the writers use and
// SheetExitCode. Unlike the one-line messages above, the text ends with its own line end.
inline QString HelpText() {
    return QStringLiteral(
        "Ужыванне: vornaly-sheet [-o ПАПКА] [--from ДАТА] [--to ДАТА] [ПАПКА…]\n"
        "Збірае вынікі тэста з файлаў вынікаў кожнага камп'ютара, з файла \"Protokol\"\n"
        "і са спісаў класаў (*.kl) у ПАПКАХ (калі іх не названа, у бягучай папцы)\n"
        "і запісвае класны ліст sheet.html, урокі кожнага класа (sheet-lessons-N.html),\n"
        "пратаколы кожнага класа (sheet-protocols-N.html) і табліцу sheet.csv у папку -o\n"
        "(калі яе не названа, у бягучую папку). Файлы, якія ён чытае, не змяняюцца.\n"
        "Кожны дзень - асобны урок; --from і --to (ГГГГ-ММ-ДД) бяруць дні ад і да\n"
        "названых як адзін урок, а ў табліцы ўсіх урокаў кожны дзень застаецца сваім.\n"
        "\n"
        "  -o, --output ПАПКА  куды запісаць ліст\n"
        "      --from ДАТА     першы дзень\n"
        "      --to ДАТА       апошні дзень\n"
        "  -h, --help          гэты тэкст\n"
        "      --version       версія праграмы\n"
        "\n"
        "Код выхаду: 0 - усё прачытана; 1 - штосьці не прачытана (гл. \"Не прачытана\"\n"
        "у sheet.html); 2 - ліст не складзены.\n"
        "\n"
        "Usage: vornaly-sheet [-o OUTDIR] [--from DATE] [--to DATE] [FOLDER...]\n"
        "Merges the results file of every computer, \"Protokol\" and the class lists\n"
        "(*.kl) of the FOLDERs (default: the current folder) into the class sheet\n"
        "sheet.html, each class's lessons (sheet-lessons-N.html) and protocols\n"
        "(sheet-protocols-N.html) and the table sheet.csv, written into OUTDIR\n"
        "(default: the current folder). The files it reads are never changed. Each\n"
        "day is a lesson of its own; --from and --to (YYYY-MM-DD) take the days from\n"
        "and to those named as one lesson, while the grid of all lessons keeps each day.\n"
        "\n"
        "  -o, --output OUTDIR  where to write the sheet\n"
        "      --from DATE      the first day\n"
        "      --to DATE        the last day\n"
        "  -h, --help           this text\n"
        "      --version        the program's version\n"
        "\n"
        "Exit status: 0 everything was read; 1 something was not read (listed under\n"
        "\"Не прачытана\" in sheet.html); 2 no sheet was made.\n");
}
} // namespace SheetTexts
