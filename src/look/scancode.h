#pragma once
// A key's place on the keyboard as each system reports it: the PC set 1
// scan code, which Windows gives as it is and X11 and Wayland give plus 8.
#include <QtGlobal>

class QKeyEvent;

// The set 1 scan code of the key; 0 when the system gave none.
quint32 ScanCode(const QKeyEvent& event);
