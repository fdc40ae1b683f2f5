// The desktop run_wayland.sh started, and the few commands its tools are.
#include "waylanddesktop.h"

#include "kwindesktop.h"
#include "mutterdesktop.h"
#include "swaydesktop.h"

#include <QHash>
#include <QProcess>

// Maps an exact, case-sensitive environment value to one compositor driver, and gives drivers
// shared key, screen-size and command helpers. An unset variable reads as empty, so it ends in
// nullptr like an unknown name, and callers must check before use.
std::unique_ptr<WaylandDesktop> StartedDesktop() {
    const QByteArray name = qgetenv("VORNALY_TEST_COMPOSITOR");
    if (name == "sway")
        return std::make_unique<SwayDesktop>();
    if (name == "kwin")
        return std::make_unique<KWinDesktop>();
    if (name == "mutter")
        return std::make_unique<MutterDesktop>();
    return nullptr;
}

QList<DesktopDetour> WaylandDesktop::switcherTwice() {
    // The lambda keeps a bare this, so the returned detours must not outlive the desktop.
    const auto switcher = [this] { key(QStringLiteral("Tab"), {QStringLiteral("Alt_L")}); };
    return {{QStringLiteral("switch"), switcher, {}},
            {QStringLiteral("second-switch"), switcher, {}}};
}

int LinuxKeyCode(const QString& keysym) {
    static const QHash<QString, int> codes{
        {QStringLiteral("Escape"), 1},   {QStringLiteral("Tab"), 15},
        {QStringLiteral("Return"), 28},  {QStringLiteral("a"), 30},
        {QStringLiteral("h"), 35},       {QStringLiteral("grave"), 41},
        {QStringLiteral("Shift_L"), 42}, {QStringLiteral("Alt_L"), 56},
        {QStringLiteral("space"), 57},   {QStringLiteral("Down"), 108},
        {QStringLiteral("Super_L"), 125}};
    // A keysym missing from the table yields 0, so a new key needs an entry first.
    return codes.value(keysym, 0);
}

QSize TestScreenSize() {
    const QString size = qEnvironmentVariable("VORNALY_TEST_SIZE", QStringLiteral("1366x768"));
    // "1366x768" splits into 1366 and 768; a missing or non-numeric part becomes 0.
    return QSize(size.section(u'x', 0, 0).toInt(), size.section(u'x', 1, 1).toInt());
}

QByteArray CommandOutput(const QString& program, const QStringList& arguments) {
    QProcess command;
    command.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    command.start(program, arguments);
    // A program that cannot start also fails the wait, as does one running past 20 seconds.
    if (!command.waitForFinished(20000) || command.exitStatus() != QProcess::NormalExit ||
        command.exitCode() != 0)
        return {};
    return command.readAllStandardOutput();
}
