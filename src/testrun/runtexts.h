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
// Label1 of the results screen: the pupil's line, this, and the mark.
inline QString FinishedAndMark() {
    return QStringLiteral("\rТэст скончаны!\rВаша адзнака ");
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
