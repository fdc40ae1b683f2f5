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
// What the pupil is told when a record of the run could be neither written
// into its file nor kept on the computer.
inline QString ResultNotSavedWarning() {
    return QStringLiteral("Вынік работы не ўдалося запісаць у файл. Паклічце настаўніка.");
}
inline QString ProtocolNotSavedWarning() {
    return QStringLiteral("Пратакол работы не ўдалося запісаць у файл. Паклічце настаўніка.");
}

// What the pupil is told when a record of the run could not be written into
// its file yet and waits on this computer to be written later.
inline QString ResultKeptNotice() {
    return QStringLiteral("Вынік работы пакуль не ўдалося запісаць у файл. Ён захаваны на гэтым "
                          "камп'ютары і будзе запісаны пазней.");
}
inline QString ProtocolKeptNotice() {
    return QStringLiteral("Пратакол работы пакуль не ўдалося запісаць у файл. Ён захаваны на "
                          "гэтым камп'ютары і будзе запісаны пазней.");
}

} // namespace ResultsTexts
