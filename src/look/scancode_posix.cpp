#include "look/scancode.h"

#include <QKeyEvent>

quint32 ScanCode(const QKeyEvent& event) {
    // An X or Wayland key code: the evdev code plus 8, which for the letter
    // keys is the set 1 scan code.
    const quint32 code = event.nativeScanCode();
    return code > 8 ? code - 8 : 0;
}
