#pragma once
// sway, headless, as run_wayland.sh starts it (with its bar and the walk's keys).
#include "waylanddesktop.h"

class SwayDesktop : public WaylandDesktop {
public:
    void key(const QString& name, const QStringList& modifiers = {}) override;
    QImage grab() override;
    std::optional<QList<ShownWindow>> windows() override;
    QList<DesktopDetour> detours() override;
};
