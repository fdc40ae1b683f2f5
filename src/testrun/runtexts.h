#pragma once
// The texts the run itself puts on the screens and into the files: the
// writers and the readers of the lines share them.
#include <QString>

namespace RunTexts {

// Label13 while a run goes on, above the pupil's line.
inline QString TestGoingOn() {
    return QStringLiteral("Тэст праходзіць");
}
// The protocol of a task: this and its number, the question, then the answers under
// AnswerHeading, then PointsPrefix, the points earned, OutOf and the task's points.
inline QString TaskPrefix() {
    return QStringLiteral("Заданне ");
}
inline QString AnswerHeading() {
    return QStringLiteral("Адказ");
}
inline QString PointsPrefix() {
    return QStringLiteral("Бал: ");
}
inline QString OutOf() {
    return QStringLiteral(" з ");
}
// The results line: pupil, stamp, then the score, the seconds and the mark, each
// after its field name and the first two followed by OutOf and their maximum.
inline QString ScoreField() {
    return QStringLiteral("; бал:");
}
inline QString TimeField() {
    return QStringLiteral("; час:");
}
inline QString MarkField() {
    return QStringLiteral("; адзнака:");
}
// The protocol's summary line: pupil, stamp and computer, then the mark, the
// score and the seconds.
inline QString SummaryMark() {
    return QStringLiteral(". Адзнака ");
}
inline QString SummaryScore() {
    return QStringLiteral(". Балы ");
}
inline QString SummaryTime() {
    return QStringLiteral(". Час ");
}
inline QString SummarySeconds() {
    return QStringLiteral(" секунд.");
}
// The line that closes the protocol block of a run left behind unfinished:
// pupil, stamp and computer, then this, the points so far, SummaryTime, the
// seconds used and SummarySeconds. The class sheet reads it back.
inline QString LeftUnfinished() {
    return QStringLiteral(". Тэст пакінуты нескончаным. Балы ");
}
// Label1 of the results screen: the pupil's line, this, and the mark.
inline QString FinishedAndMark() {
    return QStringLiteral("\rТэст скончаны!\rВаша адзнака ");
}
// The answering instructions under a task, by its kind. The unbalanced quote
// in the second text and the double blanks are part of the texts as the
// pupils know them.
inline QString SeveralInstruction() {
    return QStringLiteral(
        "Укажыце ўсе найбольш падыходзячыя адказы і націсніце кнопку \"Далей\". Пры выбары "
        "адказаў можна выкарыстоўваць лічбавыя клавішы і клавішу \"Enter\" ці мыш.  Для  "
        "выбару адказу (ці адмены выбару) націсніце адпаведную яго нумару лічбавую клавішу ці "
        "клікніце па ім мышкай. Для вяртання ў поле адказаў выкарыстоўвайце клавішу \"Tab\".");
}
inline QString OneInstruction() {
    return QStringLiteral(
        "Укажыце адзін найбольш падыходзячы адказ і націсніце кнопку \"Далей. Пры выбары "
        "адказу можна выкарыстоўваць  лічбавыя клавішы і клавішу \"Enter\" ці мыш.  Для  "
        "выбару адказу (ці адмены выбару) націсніце адпаведную яго нумару лічбавую клавішу ці "
        "клікніце па ім мышкай. Для вяртання ў поле адказаў выкарыстоўвайце клавішу \"Tab\".");
}
inline QString NumberInstruction() {
    return QStringLiteral("Набярыце патрэбны лік і націсніце кнопку \"Далей\". Пры наборы ліку "
                          "можна выкарыстоўваць як фармат з фіксаванай кропкай, так і фармат з "
                          "плаваючай кропкай (пры гэтым мантысу аддзяляйце ад парадку сімвалам "
                          "\"е\"). Для вяртання ў поле адказу выкарыстоўвайце клавішу Tab.");
}
inline QString TwoNumbersInstruction() {
    return QStringLiteral(
        "У кожным полі набярыце патрэбны лік і націсніце кнопку \"Далей\". Увод лікаў у кожным "
        "з палёў рэкамендуецца заканчваць націсканнем на клавішу Enter. Калі першы лік "
        "адмоўны, то і другі лік будзе лічыцца адмоўным (незалежна ад знаку перад ім)");
}
// The question of the modal Yes/No box that TestScreenPort::confirmEarlyFinish shows.
inline QString EarlyFinishQuestion() {
    return QStringLiteral("Вы хочаце датэрмінова скончыць работу з тэстам?");
}
// The protocol line that tells a run was cut short by the pupil.
inline QString EarlyFinishLine() {
    return QStringLiteral("Тэст перарваны па запатрабаванню...");
}

} // namespace RunTexts
