#pragma once
// The real program as a process of its own, started as a pupil's desktop
// starts it and found from outside on the X server: its one window by its
// class, the screen or box in front by that window's title.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "screencaptions.h"
#include "xserver.h"

#ifndef VORNALY_PROGRAM
#error "VORNALY_PROGRAM: the program under test"
#endif
#ifndef VORNALY_DEMO
#error "VORNALY_DEMO: the demo working folder"
#endif

// The server that shows the desktop and takes the keys: the outer one where
// run_desktop.sh nests the program's server in another, else the program's.
inline QByteArray ShownDisplay() {
    const QByteArray shown = qgetenv("VORNALY_GRAB_DISPLAY");
    return shown.isEmpty() ? qgetenv("DISPLAY") : shown;
}

// The program's windows by the window manager's client list; without one (no
// window manager, or one that keeps none) the shown children of the root and
// the windows one level down, where a frame holds the program's window.
inline QList<Window> ProgramClients(const XServer& x) {
    QList<unsigned long> clients = x.items(x.root(), "_NET_CLIENT_LIST", XA_WINDOW);
    if (clients.isEmpty())
        for (const Window w : x.shownTopLevels())
            clients << w << x.children(w);
    QList<Window> mine;
    for (const unsigned long w : clients)
        if (x.windowClass(w).toLower() == "vornaly")
            mine << w;
    return mine;
}

// The program's one window, None while there is not exactly one: the
// screens and boxes are drawn inside it.
inline Window TheProgramWindow(const XServer& x) {
    const QList<Window> mine = ProgramClients(x);
    return mine.size() == 1 ? mine.first() : None;
}

// What is in front in the program: its window's title, the caption of the
// screen or box in front.
inline QString InFront(const XServer& x) {
    const Window window = TheProgramWindow(x);
    return window == None ? QString() : x.name(window);
}

// A caption that is none of the four screens' is a box's.
inline bool IsBoxCaption(const QString& caption) {
    return !caption.isEmpty() && caption != TitleName && caption != RegistrationName &&
           caption != TestName && caption != ResultsName;
}

// The program in a scratch working folder holding the demo class list and
// the title's picture, in the pupils' locale, on the X server of DISPLAY;
// killed when the test is through with it.
class OutsideProgram {
public:
    OutsideProgram() : m_environment(QProcessEnvironment::systemEnvironment()) {
        m_environment.insert(QStringLiteral("LANG"), QStringLiteral("be_BY.UTF-8"));
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    ~OutsideProgram() { stop(); }
    OutsideProgram(const OutsideProgram&) = delete;
    OutsideProgram& operator=(const OutsideProgram&) = delete;

    // A path in the working folder.
    QString path(const QString& name) const { return m_folder.filePath(name); }
    // Before start: a variable of the program's environment.
    void setEnvironment(const QString& name, const QString& value) {
        m_environment.insert(name, value);
    }
    // An empty text when the program runs; else what kept it from running.
    QString start() {
        if (!m_folder.isValid())
            return QStringLiteral("no working folder: %1").arg(m_folder.errorString());
        const QDir demo(QStringLiteral(VORNALY_DEMO));
        for (const QString& file : {QStringLiteral("9a.kl"), QStringLiteral("bor6.bmp")})
            if (!QFile::copy(demo.filePath(file), path(file)))
                return QStringLiteral("%1 not copied into the working folder").arg(file);
        m_process.setProcessEnvironment(m_environment);
        m_process.setWorkingDirectory(m_folder.path());
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(QStringLiteral(VORNALY_PROGRAM), {});
        if (!m_process.waitForStarted())
            return QStringLiteral("the program did not start: %1").arg(m_process.errorString());
        return {};
    }
    void stop() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    QProcess& process() { return m_process; }

private:
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
    QProcess m_process;
};
