#pragma once
// The names a screen reader gives the test screen's indicators, whose labels
// on screen leave a gap where the field sits, and the number fields.
#include <QString>

namespace accessibletext {
inline const QString Score = QStringLiteral("Сума балаў");
inline const QString ScoreScale = QStringLiteral("Сума балаў на шкале");
inline const QString TaskNumber = QStringLiteral("Нумар задання");
inline const QString TaskCount = QStringLiteral("Колькасць заданняў");
inline const QString TaskProgress = QStringLiteral("Заданні");
inline const QString TimeLeft = QStringLiteral("Запас часу, секунд");
inline const QString TimeUsed = QStringLiteral("Выкарыстаны час, секунд");
inline const QString Answer = QStringLiteral("Адказ");
inline const QString AnswerWholePart = QStringLiteral("Адказ: цэлая частка");
inline const QString AnswerSixtieths = QStringLiteral("Адказ: шасцідзясятыя часткі");
} // namespace accessibletext
