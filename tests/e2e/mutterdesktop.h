#pragma once
// GNOME's mutter as a Wayland compositor, drawing into a window of an Xvfb
// server (run_wayland.sh): real keys and the pixels through that server. The
// compositor tells nothing of its windows there: the walk reads the screen.
#include "waylanddesktop.h"

class XServer;

class MutterDesktop : public WaylandDesktop {
public:
    MutterDesktop();
    ~MutterDesktop() override;
    QString ready() override;
    void key(const QString& name, const QStringList& modifiers = {}) override;
    QImage grab() override;
    std::optional<QList<ShownWindow>> windows() override { return std::nullopt; }
    QList<DesktopDetour> detours() override;

private:
    std::unique_ptr<XServer> m_output;
};
