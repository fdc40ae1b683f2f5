#include "windowsystem/closedfocuswindow.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace {
Q_LOGGING_CATEGORY(lcFocusWindow, "vornaly.focuswindow")

// Read and tested against Qt 6.4.2 (Debian 12): QGuiApplication connects the
// focus window's focusObjectChanged to its private _q_updateFocusObject and
// disconnects it only when the focus moves to another window. A later Qt is
// let alone until tst_closedfocuswindow shows that it needs the same.
constexpr bool QtKeepsClosedFocusWindowConnected =
    QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0);
} // namespace

bool ForgetClosedFocusWindow::eventFilter(QObject* watched, QEvent* event) {
    if (QtKeepsClosedFocusWindowConnected && m_dropping &&
        event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed &&
        watched == QGuiApplication::focusWindow()) {
        // The very connection Qt makes when a window becomes the focus window;
        // the focus window always holds it, so finding none means this Qt
        // works otherwise than the one checked.
        if (!QObject::disconnect(watched, SIGNAL(focusObjectChanged(QObject*)), qApp,
                                 SLOT(_q_updateFocusObject(QObject*)))) {
            m_dropping = false;
            qCWarning(lcFocusWindow) << "Qt" << qVersion()
                                     << "holds no focus connection of a closed window;"
                                        " no longer dropping them";
        }
    }
    return QObject::eventFilter(watched, event);
}
