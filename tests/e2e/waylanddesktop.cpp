// The desktop run_wayland.sh started, and the few commands its tools are.
#include "waylanddesktop.h"

#include "kwindesktop.h"
#include "mutterdesktop.h"
#include "swaydesktop.h"

#include <QProcess>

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

QByteArray CommandOutput(const QString& program, const QStringList& arguments) {
    QProcess command;
    command.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    command.start(program, arguments);
    if (!command.waitForFinished(20000) || command.exitStatus() != QProcess::NormalExit ||
        command.exitCode() != 0)
        return {};
    return command.readAllStandardOutput();
}
