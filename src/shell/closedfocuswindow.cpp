/*
 * Cuts Qt's focusObjectChanged connection from the focus window to the application when that
 * window's native surface is about to go, so later changes there no longer reach the application's
 * slot.
 */
#include "shell/closedfocuswindow.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

bool ForgetClosedFocusWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed &&
        watched == QGuiApplication::focusWindow())
        // The very connection Qt makes when a window becomes the focus window.
        QObject::disconnect(watched, SIGNAL(focusObjectChanged(QObject*)), qApp,
                            SLOT(_q_updateFocusObject(QObject*)));
    return QObject::eventFilter(watched, event);
}
