#pragma once
// KWin on its virtual output, as run_wayland.sh starts it: keys through its
// fake input (vornaly-fakekeys), pixels through its screenshot interface,
// windows and the task bar's and the desktop's actions through its scripts.
#include "waylanddesktop.h"

class KWinDesktop : public WaylandDesktop {
public:
    QString ready() override;
    void key(const QString& name, const QStringList& modifiers = {}) override;
    QImage grab() override;
    std::optional<QList<ShownWindow>> windows() override;
    QList<DesktopDetour> detours() override;

private:
    // Runs a script in KWin; what it printed after `VORNALY_OUT `.
    QByteArray runScript(const QString& body);
    int m_scripts = 0;
};
