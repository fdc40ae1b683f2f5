#pragma once
// The texts the run itself puts on the screens and into the protocol.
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
// The question of the modal Yes/No box that TestScreenPort::confirmEarlyFinish shows.
inline QString EarlyFinishQuestion() {
    return QStringLiteral("Вы хочаце датэрмінова скончыць работу з тэстам?");
}
// The protocol line that tells a run was cut short by the pupil.
inline QString EarlyFinishLine() {
    return QStringLiteral("Тэст перарваны па запатрабаванню...");
}

} // namespace RunTexts
