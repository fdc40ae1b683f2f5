#pragma once
// What the whole-program walk asks of a Wayland compositor, from outside the
// program: real keys, the screen's pixels as the pupil sees them, the windows
// as the compositor keeps them, and the compositor's own ways away from the
// program and back. run_wayland.sh starts the compositor; one class a
// compositor answers through its own tools.
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// One window as the compositor shows it.
struct ShownWindow {
    QString caption;
    QRect place;
    bool ours = false;   // one of the program's
    bool active = false; // it has the keyboard
    bool visible = true; // not minimised, not on another workspace, not hidden
    bool fullScreen = false;
    bool urgent = false; // asks for the pupil's attention (a raise the compositor refused)
};

// A desktop action that takes the pupil away from the program, and the usual
// way back, each named for the walk's report.
struct DesktopDetour {
    QString name;
    std::function<void()> away;
    std::function<void()> back; // empty: the way away is itself the way back
};

class WaylandDesktop {
public:
    virtual ~WaylandDesktop() = default;
    // An empty text when the compositor answers; else what it lacks.
    virtual QString ready() { return {}; }
    // Tells the desktop which process is the program.
    void setProgram(qint64 pid) { m_program = pid; }
    // A key by its X keysym name ("space", "Tab", "Escape", "a"), with
    // modifiers held around it ("Alt_L", "Super_L").
    virtual void key(const QString& name, const QStringList& modifiers = {}) = 0;
    // The screen as the compositor shows it.
    virtual QImage grab() = 0;
    // Every window, bottom to top; nothing where the compositor tells nothing.
    virtual std::optional<QList<ShownWindow>> windows() = 0;
    // The compositor's ways away from the program during the test.
    virtual QList<DesktopDetour> detours() = 0;

protected:
    // The switcher (Alt+Tab) twice: away from the program and back, each
    // time on one key.
    QList<DesktopDetour> switcherTwice();
    qint64 m_program = 0;
};

// The desktop run_wayland.sh started (VORNALY_TEST_COMPOSITOR); nullptr for
// one it does not know.
std::unique_ptr<WaylandDesktop> StartedDesktop();

// The Linux input key code of a key the walk presses, by its X keysym name.
int LinuxKeyCode(const QString& keysym);

// The size of the screen run_wayland.sh gave the compositor.
QSize TestScreenSize();

// A command's standard output; empty when it fails.
QByteArray CommandOutput(const QString& program, const QStringList& arguments);
