#pragma once
// The names a screen reader gives the test screen's indicators, whose labels
// on screen leave a gap where the field sits, and the number fields.
#include <QString>

namespace AccessibleTexts {
inline QString Score() {
    return QStringLiteral("Сума балаў");
}
inline QString ScoreScale() {
    return QStringLiteral("Сума балаў на шкале");
}
inline QString TaskNumber() {
    return QStringLiteral("Нумар задання");
}
inline QString TaskCount() {
    return QStringLiteral("Колькасць заданняў");
}
inline QString TaskProgress() {
    return QStringLiteral("Заданні");
}
inline QString TimeLeft() {
    return QStringLiteral("Запас часу, секунд");
}
inline QString TimeUsed() {
    return QStringLiteral("Выкарыстаны час, секунд");
}
inline QString AnswerField() {
    return QStringLiteral("Адказ");
}
inline QString AnswerWholePart() {
    return QStringLiteral("Адказ: цэлая частка");
}
inline QString AnswerSixtieths() {
    return QStringLiteral("Адказ: шасцідзясятыя часткі");
}
} // namespace AccessibleTexts
