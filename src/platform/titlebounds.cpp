/*
 * Keeps one optional rectangle for the whole process, which takes precedence over the primary
 * screen's size.
 */
#include "platform/titlebounds.h"

#include "platform/machineoverrides.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
std::optional<QRect> overrideBounds;
}

QRect TitleBounds() {
    if (overrideBounds)
        return *overrideBounds;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return QRect(QPoint(0, 0), screen->geometry().size());
    return QRect(0, 0, 800, 600);
}

void OverrideTitleBounds(std::optional<QRect> bounds) {
    // An empty optional brings the primary screen back.
    overrideBounds = bounds;
}
