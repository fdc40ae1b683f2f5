#pragma once
// What the pupil is told when a file of the run could not be written.
#include <QString>

inline QString ResultNotSavedWarning() {
    return "Вынік работы не ўдалося запісаць у файл. Паклічце настаўніка.";
}
inline QString ProtocolNotSavedWarning() {
    return "Пратакол работы не ўдалося запісаць у файл. Паклічце настаўніка.";
}
