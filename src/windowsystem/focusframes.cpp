/*
 * Flags top-level widgets at each Show event, before the widget handles it.
 */
#include "windowsystem/focusframes.h"

#include <QEvent>
#include <QWidget>

bool KeyboardFocusFrames::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow())
            widget->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    // True would swallow the Show before its receiver.
    return false;
}
