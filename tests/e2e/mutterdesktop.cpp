// mutter: its remote desktop and screen cast (see mutterdesktop.h).
#include "mutterdesktop.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QTest>

namespace {

const QString RemoteDesktopService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString ScreenCastService = QStringLiteral("org.gnome.Mutter.ScreenCast");

} // namespace

QString MutterDesktop::ready() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A remote desktop session and a screen cast of the monitor tied to it:
    // both live as long as this connection to the bus.
    QDBusInterface remote(RemoteDesktopService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                          RemoteDesktopService, bus);
    const QDBusReply<QDBusObjectPath> session = remote.call(QStringLiteral("CreateSession"));
    if (!session.isValid())
        return QStringLiteral("no remote desktop: %1").arg(session.error().message());
    m_remoteDesktop = session.value().path();
    QDBusInterface remoteSession(RemoteDesktopService, m_remoteDesktop,
                                 RemoteDesktopService + QStringLiteral(".Session"), bus);
    const QString sessionId = remoteSession.property("SessionId").toString();
    QDBusInterface cast(ScreenCastService, QStringLiteral("/org/gnome/Mutter/ScreenCast"),
                        ScreenCastService, bus);
    const QDBusReply<QDBusObjectPath> castSession =
        cast.call(QStringLiteral("CreateSession"),
                  QVariantMap{{QStringLiteral("remote-desktop-session-id"), sessionId}});
    if (!castSession.isValid())
        return QStringLiteral("no screen cast: %1").arg(castSession.error().message());
    QDBusInterface castOfSession(ScreenCastService, castSession.value().path(),
                                 ScreenCastService + QStringLiteral(".Session"), bus);
    const QDBusReply<QDBusObjectPath> stream =
        castOfSession.call(QStringLiteral("RecordMonitor"), QString(), QVariantMap{});
    if (!stream.isValid())
        return QStringLiteral("no screen cast of the monitor: %1").arg(stream.error().message());
    bus.connect(ScreenCastService, stream.value().path(),
                ScreenCastService + QStringLiteral(".Stream"),
                QStringLiteral("PipeWireStreamAdded"), this, SLOT(streamAdded(uint)));
    remoteSession.call(QStringLiteral("Start"));
    QElapsedTimer waited;
    waited.start();
    while (m_node == 0 && waited.elapsed() < 10000)
        QTest::qWait(50);
    if (m_node == 0)
        return QStringLiteral("the screen cast never started");
    // A new keyboard's first key reaches the program as already down when it
    // gets the keyboard, and Qt takes no press from that: a Shift, which no
    // screen acts on, is that key.
    press(LinuxKeyCode(QStringLiteral("Shift_L")), true);
    press(LinuxKeyCode(QStringLiteral("Shift_L")), false);
    return {};
}

void MutterDesktop::streamAdded(uint node) {
    m_node = node;
}

void MutterDesktop::press(int code, bool down) {
    QDBusInterface(RemoteDesktopService, m_remoteDesktop,
                   RemoteDesktopService + QStringLiteral(".Session"))
        .call(QStringLiteral("NotifyKeyboardKeycode"), uint(code), down);
    QTest::qWait(30);
}

void MutterDesktop::key(const QString& name, const QStringList& modifiers) {
    for (const QString& modifier : modifiers)
        press(LinuxKeyCode(modifier), true);
    if (!modifiers.isEmpty())
        QTest::qWait(150);
    press(LinuxKeyCode(name), true);
    press(LinuxKeyCode(name), false);
    if (!modifiers.isEmpty())
        QTest::qWait(300);
    for (const QString& modifier : modifiers)
        press(LinuxKeyCode(modifier), false);
}

QImage MutterDesktop::grab() {
    return QImage::fromData(
        CommandOutput(QStringLiteral("gst-launch-1.0"),
                      {QStringLiteral("-q"), QStringLiteral("pipewiresrc"),
                       QStringLiteral("path=%1").arg(m_node), QStringLiteral("num-buffers=1"),
                       QStringLiteral("!"), QStringLiteral("videoconvert"), QStringLiteral("!"),
                       QStringLiteral("pngenc"), QStringLiteral("!"), QStringLiteral("fdsink")}));
}

QList<DesktopDetour> MutterDesktop::detours() {
    // GNOME's keys: the switcher, the switch among one program's windows
    // (Alt+`), and Super+H, which hides the window in front; the switcher
    // brings it back.
    const auto switcher = [this] { key(QStringLiteral("Tab"), {QStringLiteral("Alt_L")}); };
    return switcherTwice() +
           QList<DesktopDetour>{
               {QStringLiteral("switch-among-windows"),
                [this] { key(QStringLiteral("grave"), {QStringLiteral("Alt_L")}); },
                {}},
               {QStringLiteral("hide"),
                [this] { key(QStringLiteral("h"), {QStringLiteral("Super_L")}); }, switcher},
           };
}
