/*
 * Takes a key's place unchanged from Qt's event.
 */
#include "look/scancode.h"

#include <QKeyEvent>

quint32 ScanCode(const QKeyEvent& event) {
    // No offset to subtract; 0 still means none.
    return event.nativeScanCode();
}
