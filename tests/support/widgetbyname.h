#pragma once
// A test reaches a screen's widgets as an accessibility tool does: by their
// object names, which are the design's names (Label13, Button1, Timer2). A
// name the screen does not have ends the test program at once, naming it.
#include <QObject>
#include <QString>
#include <QtGlobal>

template <class W> W* Widget(const QObject* screen, const QString& name) {
    W* widget = screen ? screen->findChild<W*>(name) : nullptr;
    if (!widget)
        qFatal("%s has no %s named %s", screen ? qPrintable(screen->objectName()) : "no screen",
               W::staticMetaObject.className(), qPrintable(name));
    return widget;
}
