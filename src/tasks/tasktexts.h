#pragma once
// The texts of the nine tasks: questions and options, as the pupil reads them.
#include <QString>

namespace TaskTexts {

// Group 1, the two picture tasks: the options in stored order.
inline QString OnPicture1() {
    return QStringLiteral("На рысунку 1");
}
inline QString OnPicture2() {
    return QStringLiteral("На рысунку 2");
}
inline QString OnPicture3() {
    return QStringLiteral("На рысунку 3");
}
inline QString OnPicture4() {
    return QStringLiteral("На рысунку 4");
}
inline QString NoRightPicture() {
    return QStringLiteral("Тут няма правільнага рысунка");
}
inline QString NoRightAnswer() {
    return QStringLiteral("Правільна адказаць немагчыма");
}
inline QString TriangleRuleQuestion() {
    return QStringLiteral(
        "На якім рысунку правільна паказана, што вектар с па правілу трохвугольніка "
        "з'яўляецца сумай вектараў а і b?");
}
inline QString ParallelogramRuleQuestion() {
    return QStringLiteral("На якім рысунку правільна паказана, што вектар с па "
                          "правілу паралелаграма з'яўляецца сумай вектараў а і b?");
}
// The modulus of a sum: the question, then the words before each bound.
inline QString SumModulusQuestion(int a, int b) {
    return QStringLiteral("Модуль вектара а роўны ") + QString::number(a) +
           QStringLiteral(", а модуль вектара b роўны ") + QString::number(b) +
           QStringLiteral(". Якія значэнні можа мець модуль іх сумы?");
}
inline QString NotLessThan() {
    return QStringLiteral("Не менш за ");
}
inline QString NotMoreThan() {
    return QStringLiteral("Не больш за ");
}
inline QString EqualTo() {
    return QStringLiteral("Роўныя ");
}
inline QString NoDefiniteAnswer() {
    return QStringLiteral("Пэўным чынам адказаць нельга");
}
// Group 2: the choice of the product, its options, then its modulus.
inline QString ProductChoiceQuestion(const QString& multiplier) {
    return QStringLiteral("Укажыце, які з вектараў роўны здабытку дадзенага вектара а на лік ") +
           multiplier + QStringLiteral(".");
}
inline QString VectorB() {
    return QStringLiteral("Вектар b");
}
inline QString VectorC() {
    return QStringLiteral("Вектар c");
}
inline QString VectorE() {
    return QStringLiteral("Вектар e");
}
inline QString VectorD() {
    return QStringLiteral("Вектар d");
}
inline QString NoSuchVector() {
    return QStringLiteral("Такога вектара на рысунку няма");
}
inline QString ProductModulusQuestion(int modulus, const QString& multiplier) {
    return QStringLiteral("Модуль вектара а роўны ") + QString::number(modulus) +
           QStringLiteral(". ") + QStringLiteral("Якім будзе модуль здабытку вектара а на лік ") +
           multiplier + QStringLiteral("? Для адказу ўвядзіце цэлы лік.");
}
// Group 3: the end of every question whose answer is read to a tenth.
inline QString TenthNote() {
    return QStringLiteral("Для адказу ўвядзіце лік з дакладнасцю да 0,1.");
}
// The axes' letters; the first projection task names the X axis with the Cyrillic letter.
inline QString CyrillicX() {
    return QStringLiteral("Х");
}
inline QString LetterY() {
    return QStringLiteral("Y");
}
inline QString LetterX() {
    return QStringLiteral("X");
}
// The four questions of group 3, about the named vectors and axis.
inline QString ProjectionQuestion(const QString& vector, const QString& axis) {
    return QStringLiteral("Чаму роўная праекцыя вектара ") + vector + QStringLiteral(" на вось О") +
           axis + QStringLiteral("? Для адказу ўвядзіце цэлы лік.");
}
inline QString ModulusQuestion(const QString& vector) {
    return QStringLiteral("Які модуль вектара ") + vector + QStringLiteral("? ") + TenthNote();
}
inline QString ScaledProjectionQuestion(const QString& vector, const QString& axis, int factor) {
    return QStringLiteral("Якой будзе праекцыя на вось О") + axis +
           QStringLiteral(" вектара, атрыманага множаннем вектара ") + vector +
           QStringLiteral(" на лік ") + QString::number(factor) + QStringLiteral("? ") +
           TenthNote();
}
inline QString SumProjectionQuestion(const QString& first, const QString& second,
                                     const QString& axis) {
    return QStringLiteral("Якой будзе праекцыя на вось О") + axis +
           QStringLiteral(" вектара, атрыманага складаннем вектара ") + first +
           QStringLiteral(" з вектарам ") + second + QStringLiteral("? ") + TenthNote();
}
// The captions under the four figures of a group 1 picture; the first has no
// space before its digit.
inline QString Figure1Caption() {
    return QStringLiteral("Рыс.1");
}
inline QString Figure2Caption() {
    return QStringLiteral("Рыс. 2");
}
inline QString Figure3Caption() {
    return QStringLiteral("Рыс. 3");
}
inline QString Figure4Caption() {
    return QStringLiteral("Рыс. 4");
}

} // namespace TaskTexts
