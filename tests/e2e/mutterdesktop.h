#pragma once
// GNOME's mutter as a headless Wayland compositor, as run_wayland.sh starts
// it: keys through its remote desktop, pixels through its screen cast (a
// PipeWire stream, read a frame at a time by GStreamer). It tells nothing of
// its windows there: the walk reads the screen.
#include "waylanddesktop.h"

#include <QObject>

class MutterDesktop : public QObject, public WaylandDesktop {
    Q_OBJECT
public:
    QString ready() override;
    void key(const QString& name, const QStringList& modifiers = {}) override;
    QImage grab() override;
    std::optional<QList<ShownWindow>> windows() override { return std::nullopt; }
    QList<DesktopDetour> detours() override;

private Q_SLOTS:
    void streamAdded(uint node);

private:
    void press(int code, bool down);
    QString m_remoteDesktop; // the remote desktop session's object
    uint m_node = 0;         // the screen cast's PipeWire node
};
