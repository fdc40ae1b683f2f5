#pragma once
// The fixed texts of the results screen.
#include <QString>

namespace ResultsTexts {

// The window title (the window has no title bar to show it).
inline QString WindowTitle() {
    return QStringLiteral("Итог работы");
}
// Label2.
inline QString Heading() {
    return QStringLiteral("Рэзультаты работы з тэсціруючай праграмай");
}
// Label3, over the protocol list.
inline QString ProtocolHeading() {
    return QStringLiteral("Пратакол апошняй работы");
}
// Button1.
inline QString Button1Caption() {
    return QStringLiteral("Далей");
}
// What the pupil is told when a file of the run could not be written.
inline QString ResultNotSavedWarning() {
    return QStringLiteral("Вынік работы не ўдалося запісаць у файл. Паклічце настаўніка.");
}
inline QString ProtocolNotSavedWarning() {
    return QStringLiteral("Пратакол работы не ўдалося запісаць у файл. Паклічце настаўніка.");
}

} // namespace ResultsTexts
