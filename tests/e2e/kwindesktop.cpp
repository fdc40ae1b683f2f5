// KWin: fake input, the screenshot interface and scripts (see kwindesktop.h).
#include "kwindesktop.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

#ifndef VORNALY_FAKEKEYS
#error "VORNALY_FAKEKEYS: the fake-input typist"
#endif

namespace {

// The program's window with a task-bar entry, as the task bar would pick it.
const char* const ProgramEntry =
    "function programEntry(pid) { var all = workspace.clientList(); var found = null;"
    " for (var i = 0; i < all.length; ++i) if (all[i].pid == pid && !all[i].skipTaskbar"
    " && (found == null || all[i].stackingOrder < found.stackingOrder)) found = all[i];"
    " return found; }\n";

} // namespace

// Gives an empty string when KWin can be driven and otherwise the reason it cannot. The log's path
// is checked first because runScript() reads every answer from that file.
QString KWinDesktop::ready() {
    if (qEnvironmentVariableIsEmpty("VORNALY_COMPOSITOR_LOG"))
        return QStringLiteral("run under tests/wayland/run_wayland.sh kwin");
    // The smallest script goes the whole way, from loading to the printed line in the log, so "ok"
    // shows that windows() and detours() can get their answers too.
    return runScript(QStringLiteral("print('VORNALY_OUT ok');")) == "ok"
               ? QString()
               : QStringLiteral("KWin runs no script");
}

// Builds one list for the typist: each modifier down ("+"), the key itself, each modifier up
// ("-"). Alt_L with Tab gives three entries: Alt down, Tab, Alt up.
void KWinDesktop::key(const QString& name, const QStringList& modifiers) {
    QStringList codes;
    for (const QString& modifier : modifiers)
        codes << QStringLiteral("%1+").arg(LinuxKeyCode(modifier));
    codes << QString::number(LinuxKeyCode(name));
    for (const QString& modifier : modifiers)
        codes << QStringLiteral("%1-").arg(LinuxKeyCode(modifier));
    if (modifiers.isEmpty()) {
        CommandOutput(QStringLiteral(VORNALY_FAKEKEYS), codes);
        return;
    }
    // A switcher acts when its modifier is let go: a moment on it first.
    CommandOutput(QStringLiteral(VORNALY_FAKEKEYS), codes.mid(0, codes.size() - modifiers.size()));
    QTest::qWait(400);
    // The releases are the last entries, one for each modifier. With Alt and Tab the first call
    // took entries 0 and 1, and this one takes entry 2.
    CommandOutput(QStringLiteral(VORNALY_FAKEKEYS), codes.mid(codes.size() - modifiers.size()));
}

// Asks KWin to write the pixels into a pipe, while the reply tells only their layout. A null image
// stands for failure.
QImage KWinDesktop::grab() {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    QDBusInterface shots(QStringLiteral("org.kde.KWin"),
                         QStringLiteral("/org/kde/KWin/ScreenShot2"),
                         QStringLiteral("org.kde.KWin.ScreenShot2"));
    const QSize size = TestScreenSize();
    // The descriptor object holds a duplicate of the write end, so this process must still close
    // its own: the reading below ends only when no write end is left open.
    const QDBusReply<QVariantMap> reply =
        shots.call(QStringLiteral("CaptureArea"), 0, 0, uint(size.width()), uint(size.height()),
                   QVariantMap{}, QVariant::fromValue(QDBusUnixFileDescriptor(pipe[1])));
    ::close(pipe[1]);
    QByteArray data;
    if (reply.isValid()) {
        char buffer[65536];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            data.append(buffer, got);
    }
    ::close(pipe[0]);
    if (!reply.isValid())
        return {};
    const QVariantMap about = reply.value();
    const int width = about.value(QStringLiteral("width")).toInt();
    const int height = about.value(QStringLiteral("height")).toInt();
    const int stride = about.value(QStringLiteral("stride")).toInt();
    const auto format = QImage::Format(about.value(QStringLiteral("format")).toInt());
    // The image is built straight over these bytes, so a short transfer has to be turned away
    // here. The product is taken in qsizetype so that a large one does not overflow an int.
    if (data.size() < qsizetype(stride) * height)
        return {};
    return QImage(reinterpret_cast<const uchar*>(data.constData()), width, height, stride, format)
        .convertToFormat(QImage::Format_RGB32);
}

// The body must print a line with the marker, or the call waits its full five seconds. An empty
// result means that a file could not be opened or that no answer came.
QByteArray KWinDesktop::runScript(const QString& body) {
    QTemporaryFile script;
    if (!script.open())
        return {};
    script.write(body.toUtf8());
    // KWin opens the script by its name, so the text has to be out of Qt's buffer before
    // loadScript.
    script.flush();
    QFile log(qEnvironmentVariable("VORNALY_COMPOSITOR_LOG"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Reading starts at the log's present end, before the script is loaded, so that an earlier
    // script's answer is not taken for this one's.
    log.seek(log.size());
    // The counter gives each run a plugin name of its own: vornalywalk1, then vornalywalk2.
    const QString plugin = QStringLiteral("vornalywalk%1").arg(++m_scripts);
    QDBusInterface scripting(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                             QStringLiteral("org.kde.kwin.Scripting"));
    scripting.call(QStringLiteral("loadScript"), script.fileName(), plugin);
    scripting.call(QStringLiteral("start"));
    // KWin prints a script's lines on its own output, which the runner keeps.
    QByteArray printed;
    QElapsedTimer waited;
    waited.start();
    // The pieces are gathered in one array, so a marker split between two reads is still found.
    while (waited.elapsed() < 5000 && !printed.contains("VORNALY_OUT ")) {
        QTest::qWait(20);
        printed += log.readAll();
    }
    scripting.call(QStringLiteral("unloadScript"), plugin);
    const qsizetype at = printed.indexOf("VORNALY_OUT ");
    // 12 is the marker's length with its space. In "VORNALY_OUT ok" the marker is at 0 and the
    // line ends at 14, which leaves 14 - 0 - 12 = 2 bytes.
    return at < 0 ? QByteArray()
                  : printed.mid(at + 12, printed.indexOf('\n', at) - at - 12).trimmed();
}

// Lists the windows from the bottom of the stack to the top. No value means that KWin gave no
// readable list, which differs from a list with no windows.
std::optional<QList<ShownWindow>> KWinDesktop::windows() {
    const QByteArray listed = runScript(QStringLiteral(
        "var all = workspace.clientList(); var out = [];"
        " for (var i = 0; i < all.length; ++i) { var w = all[i]; var g = w.frameGeometry;"
        " out.push({caption: w.caption, pid: w.pid, x: g.x, y: g.y, width: g.width,"
        " height: g.height, active: w.active, minimized: w.minimized, fullScreen: w.fullScreen,"
        " urgent: w.demandsAttention,"
        " stacking: w.stackingOrder,"
        " shown: w.onAllDesktops || w.desktop == workspace.currentDesktop,"
        " dock: w.dock, desktopWindow: w.desktopWindow}); }"
        " print('VORNALY_OUT ' + JSON.stringify(out));"));
    const QJsonDocument list = QJsonDocument::fromJson(listed);
    if (!list.isArray())
        return std::nullopt;
    QList<std::pair<int, ShownWindow>> stacked;
    for (const QJsonValue value : list.array()) {
        const QJsonObject w = value.toObject();
        if (w[QLatin1String("desktopWindow")].toBool())
            continue;
        ShownWindow window;
        window.caption = w[QLatin1String("caption")].toString();
        window.place = QRect(w[QLatin1String("x")].toInt(), w[QLatin1String("y")].toInt(),
                             w[QLatin1String("width")].toInt(), w[QLatin1String("height")].toInt());
        window.ours = w[QLatin1String("pid")].toInteger() == m_program;
        window.active = w[QLatin1String("active")].toBool();
        // A window wholly behind another still counts as visible; only minimising or another
        // virtual desktop makes it not so.
        window.visible =
            !w[QLatin1String("minimized")].toBool() && w[QLatin1String("shown")].toBool();
        window.fullScreen = w[QLatin1String("fullScreen")].toBool();
        window.urgent = w[QLatin1String("urgent")].toBool();
        stacked.append({w[QLatin1String("stacking")].toInt(), window});
    }
    // Stacking numbers 7, 2, 5 come out as 2, 5, 7, so the topmost window is last.
    std::stable_sort(stacked.begin(), stacked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<ShownWindow> windows;
    for (const auto& entry : stacked)
        windows << entry.second;
    return windows;
}

// The steps keep `this` and run later, so this object must outlive the list. The program's pid is
// taken now and has to be known before the call.
QList<DesktopDetour> KWinDesktop::detours() {
    const QString pid = QString::number(m_program);
    // The task bar's entry brings the program back.
    const auto fromTaskBar = [this, pid] {
        // The answer "done" is printed even when no entry is found, so that runScript() returns
        // without waiting out its time.
        runScript(QString::fromLatin1(ProgramEntry) +
                  QStringLiteral("var w = programEntry(%1); if (w) workspace.activeClient = w;"
                                 " print('VORNALY_OUT done');")
                      .arg(pid));
    };
    return switcherTwice() +
           QList<DesktopDetour>{
               {QStringLiteral("show-desktop"),
                [this] {
                    runScript(QStringLiteral(
                        "workspace.slotToggleShowDesktop(); print('VORNALY_OUT done');"));
                },
                fromTaskBar},
               {QStringLiteral("iconify"),
                [this] {
                    // Minimises whichever window is active at that moment, while the way back
                    // activates the program's lowest window with a task-bar entry, which may be
                    // another one.
                    runScript(
                        QStringLiteral("var w = workspace.activeClient; if (w) w.minimized = true;"
                                       " print('VORNALY_OUT done');"));
                },
                fromTaskBar},
           };
}
