#pragma once
// The whole program on a real X server with its real timers and boxes, in a
// scratch working directory, driven by real keys and clicks (XInput) that the
// window system delivers where it sees fit.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "../reliability/filechecks.h"
#include "../support/screeninfront.h"
#include "../x11/xinput.h"
#include "pinnedrun.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

inline const QString LiveHost = QStringLiteral("klas-4");
inline const QStringList LivePupils = {QStringLiteral("Алесь Барысевіч"),
                                       QStringLiteral("Ганна Вайцэховіч")};
// A point of the title screen's margin, outside every other screen.
inline const QPoint TitleMargin(12, 12);

// Lets the window system and the program answer a real event.
inline void Breathe(int ms = 60) {
    QTest::qWait(ms);
}

class LiveProgram {
public:
    LiveProgram() : m_run({.computerName = LiveHost, .randomSeed = 4711}) {
        WriteCp1251Lines(QStringLiteral("9a.kl"), LivePupils);
        screens = std::make_unique<ProgramScreens>();
        screens->ShowFirstScreen();
    }
    ~LiveProgram() { screens.reset(); }
    LiveProgram(const LiveProgram&) = delete;
    LiveProgram& operator=(const LiveProgram&) = delete;

    QStringList resultsLines() const { return SplitCrLf(ReadFileBytes(LiveHost)).lines; }
    ProtocolBlocks writtenProtocol() const { return SplitProtocol(ReadFileBytes("Protokol")); }
    QStringList files() const { return QDir().entryList(QDir::Files, QDir::Name); }

    std::unique_ptr<ProgramScreens> screens;
    XInput x;

private:
    PinnedRun m_run;
};

inline bool IsActive(QWidget* screen) {
    return HasKeyboardInFront(screen);
}

// The window manager takes the chord while Alt is down and switches windows
// when Alt is let go.
inline void AltTab(XInput& x) {
    x.hold("Alt_L", true);
    Breathe(100);
    x.key("Tab");
    Breathe(200);
    x.hold("Alt_L", false);
}

// A modal box runs its own event loop, so the test acts in it from a timer:
// once a box has been up for a moment, `act` runs with it. A box still open
// after `patience` ms is shut and reported, so that a box nobody can answer
// fails the test instead of hanging it.
class BoxWatch : public QObject {
public:
    explicit BoxWatch(std::function<void(QMessageBox*)> act, int patience = 8000)
        : m_act(std::move(act)) {
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, [this] { look(); });
        m_poll.start();
        m_clock.start();
        m_patience = patience;
    }
    bool acted() const { return m_acted; }
    bool hadToShutABox() const { return m_shut; }

private:
    void look() {
        QMessageBox* box = OpenBox();
        if (!box || !box->isVisible()) {
            m_seen = 0;
            return;
        }
        if (m_clock.elapsed() > m_patience) {
            m_shut = true;
            box->done(QMessageBox::Cancel);
            return;
        }
        if (!m_acted && ++m_seen >= 3) {
            m_acted = true;
            m_act(box);
        }
    }

    std::function<void(QMessageBox*)> m_act;
    QTimer m_poll;
    QElapsedTimer m_clock;
    int m_patience = 0;
    int m_seen = 0;
    bool m_acted = false;
    bool m_shut = false;
};
