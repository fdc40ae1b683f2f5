// One pupil's turn with the real program on a classroom desktop (the window
// manager and its panel that run_desktop.sh started), by real keys: the key on
// the title, the registration, the test, the window switcher twice, show-
// desktop and iconify with the way back through the task bar, the early-finish
// box, the results and the title again, then quitting. After every step the
// window manager's own lists must show the screen the pupil should see as the
// top-most window with the keyboard, nothing but the program over the title,
// one task-bar entry (the title's), and the screen grabbed as the pupil sees
// it must show that screen's colour at a point of its own.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QtTest>

#include "outsideprogram.h"

#include <optional>

namespace {

void Wait(int ms) {
    QTest::qWait(ms);
}

} // namespace

class DesktopWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void aPupilsTurn();

private:
    // The program's managed windows, by the window manager's client list.
    QList<Window> programClients() const;
    // Those and the program's shown windows inside them (where the program
    // keeps its screens inside the title's window).
    QList<Window> programWindows() const;
    // The managed window that is or holds `window`.
    Window managedOf(Window window) const;
    Window screenNamed(const QString& name) const;
    // Everything that must hold with `expected` in front; an empty text when it does.
    QString problemsWith(Window expected, bool isTitle, bool isBox) const;
    void expectInFront(const char* step, const QString& screen, bool isBox = false);
    void expectBoxInFront(const char* step);
    void takeShot(const char* step);
    bool supports(const char* what) const;
    void switchByAltTab();

    QByteArray m_wm;
    std::unique_ptr<XServer> m_x;    // the program's server
    std::unique_ptr<XServer> m_grab; // the server that shows the desktop (and takes the keys)
    OutsideProgram m_program;
    QImage m_background;
    QString m_shots;
    QStringList m_steps;
};

void DesktopWalk::initTestCase() {
    XSetErrorHandler(IgnoreXError);
    m_wm = qgetenv("VORNALY_TEST_WM");
    QVERIFY2(!m_wm.isEmpty(), "run under tests/x11/run_desktop.sh");
    m_x = std::make_unique<XServer>(qgetenv("DISPLAY"));
    m_grab = std::make_unique<XServer>(ShownDisplay());
    QVERIFY(m_x->connected() && m_grab->connected());
    const QDir demo(QStringLiteral(VORNALY_DEMO));
    QVERIFY(m_background.load(demo.filePath(QStringLiteral("bor6.bmp"))));
    m_shots = qEnvironmentVariable("VORNALY_SHOTS");
    const QString notRunning = m_program.start();
    QVERIFY2(notRunning.isEmpty(), qPrintable(notRunning));
}

void DesktopWalk::cleanupTestCase() {
    m_program.stop();
}

QList<Window> DesktopWalk::programClients() const {
    return ProgramClients(*m_x);
}

QList<Window> DesktopWalk::programWindows() const {
    QList<Window> windows = programClients();
    // (Two levels down: the title's window holds one that holds the others.)
    QList<Window> outer = windows;
    for (int level = 0; level < 2; ++level) {
        QList<Window> inner;
        for (const Window w : outer)
            for (const Window inside : m_x->children(w))
                if (m_x->windowClass(inside).toLower() == "vornaly" && m_x->viewable(inside))
                    inner << inside;
        windows << inner;
        outer = inner;
    }
    return windows;
}

Window DesktopWalk::managedOf(Window window) const {
    for (const Window client : programClients())
        if (m_x->holds(client, window))
            return client;
    return window;
}

Window DesktopWalk::screenNamed(const QString& name) const {
    return WindowNamed(*m_x, programWindows(), name);
}

bool DesktopWalk::supports(const char* what) const {
    const Atom wanted = m_x->internAtom(what);
    return m_x->items(m_x->root(), "_NET_SUPPORTED", XA_ATOM).contains(wanted);
}

QString DesktopWalk::problemsWith(Window expected, bool isTitle,
                                  [[maybe_unused]] bool isBox) const {
    QStringList problems;
    if (expected == None)
        return QStringLiteral("not managed");
    const QList<Window> mine = programClients();
    const Window managed = managedOf(expected);
    // The window manager's stacking: the screen is the top-most window, and
    // nothing but the program lies over the title.
    const auto stacking = m_x->items(m_x->root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    if (!stacking.isEmpty()) {
        if (stacking.last() != managed)
            problems << QStringLiteral("top of the stacking list is '%1' (%2)")
                            .arg(m_x->name(stacking.last()))
                            .arg(QString::fromLatin1(m_x->windowClass(stacking.last())));
        const Window title = screenNamed(TitleName);
        const qsizetype from = stacking.indexOf(title);
        for (qsizetype i = from + 1; from >= 0 && i < stacking.size(); ++i)
            if (!mine.contains(stacking[i]))
                problems << QStringLiteral("'%1' (%2) is stacked over the title")
                                .arg(m_x->name(stacking[i]))
                                .arg(QString::fromLatin1(m_x->windowClass(stacking[i])));
    }
    // The server's own stacking: nothing but the program drawn over the
    // title (which covers the whole screen), and the screen on top of it.
    const QList<Window> shown = m_x->shownTopLevels();
    const qsizetype at = shown.indexOf(m_x->topLevelOf(expected));
    const qsizetype titleAt = shown.indexOf(m_x->topLevelOf(screenNamed(TitleName)));
    if (at < 0)
        problems << QStringLiteral("not shown");
    for (qsizetype i = qMax<qsizetype>(titleAt, 0) + 1; titleAt >= 0 && i < shown.size(); ++i) {
        bool ours = false;
        for (const Window w : mine)
            ours = ours || m_x->topLevelOf(w) == shown[i];
        const QRect g = m_x->geometry(shown[i]);
        if (!ours)
            problems << QStringLiteral("window 0x%1 (%2) %3x%4+%5+%6 shows over the program")
                            .arg(shown[i], 0, 16)
                            .arg(QString::fromLatin1(m_x->windowClass(shown[i])))
                            .arg(g.width())
                            .arg(g.height())
                            .arg(g.x())
                            .arg(g.y());
        else if (i > at && at >= 0)
            problems << QStringLiteral("'%1' shows over it").arg(m_x->name(shown[i]));
    }
    // A window inside another: the top-most of the shown ones there.
    if (managed != expected) {
        const QList<Window> inside = m_x->children(m_x->parentOf(expected));
        for (qsizetype i = inside.indexOf(expected) + 1; i > 0 && i < inside.size(); ++i)
            if (m_x->viewable(inside[i]))
                problems << QStringLiteral("'%1' shows over it").arg(m_x->name(inside[i]));
        if (!m_x->viewable(expected))
            problems << QStringLiteral("not shown");
    }
    // What the pupil sees of the title's margins is the title's own band:
    // no panel of a compositor drawn over it (a compositor's panels are no
    // windows of this X server).
    const Window titleWindow = screenNamed(TitleName);
    const QRect screenArea = m_x->geometry(titleWindow);
    for (const QPoint at : {QPoint(screenArea.width() / 2, 12),
                            QPoint(screenArea.width() / 2, screenArea.height() - 12),
                            QPoint(12, screenArea.height() / 2),
                            QPoint(screenArea.width() - 12, screenArea.height() / 2)}) {
        bool same = false;
        QRgb own = 0, seen = 0;
        // The band changes colour every tenth of a second: a few looks.
        for (int look = 0; look < 5 && !same; ++look) {
            own = m_x->pixelOf(titleWindow, at);
            seen = m_grab->pixel(at);
            same = Similar(own, seen);
        }
        if (!same)
            problems << QStringLiteral("the title's margin at %1,%2 shows %3, the title has %4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(QColor(seen).name(), QColor(own).name());
    }
    // The keyboard.
    if (supports("_NET_ACTIVE_WINDOW") && m_x->activeWindow() != managed)
        problems << QStringLiteral("the active window is '%1'").arg(m_x->name(m_x->activeWindow()));
    if (!m_x->holds(expected, m_x->inputFocus()))
        problems << QStringLiteral("the keyboard is at 0x%1 '%2'")
                        .arg(m_x->inputFocus(), 0, 16)
                        .arg(m_x->name(m_x->inputFocus()));
    // One task-bar entry: the title's (where the desktop has a task bar that
    // takes the wish).
    for (const Window w : supports("_NET_WM_STATE_SKIP_TASKBAR") ? mine : QList<Window>{}) {
        const auto states = m_x->atomNames(w, "_NET_WM_STATE");
        const bool skips = states.contains("_NET_WM_STATE_SKIP_TASKBAR");
        if (skips == (m_x->name(w) == TitleName))
            problems << QStringLiteral("'%1' %2 the task bar")
                            .arg(m_x->name(w), skips ? QStringLiteral("is missing from")
                                                     : QStringLiteral("has an entry in"));
    }
    // The pixels the pupil sees: the title's background picture at a point of
    // its margin, or the screen's (or box's) own face colour just inside it.
    const QRect place = m_x->geometry(expected);
    QPoint probe;
    QRgb want = 0;
    if (isTitle) {
        probe = QPoint(100, 300);
        want =
            m_background.pixel(probe.x() % m_background.width(), probe.y() % m_background.height());
    } else {
        probe = place.topLeft() + QPoint(4, place.height() / 2);
        want = qRgb(0xef, 0xef, 0xef); // the face of screens and boxes
    }
    const QRgb seen = m_grab->pixel(probe);
    if (!Similar(seen, want))
        problems << QStringLiteral("the pixel at %1,%2 is %3, not %4")
                        .arg(probe.x())
                        .arg(probe.y())
                        .arg(QColor(seen).name(), QColor(want).name());
    return problems.join(QStringLiteral("; "));
}

void DesktopWalk::takeShot(const char* step) {
    if (!m_shots.isEmpty())
        m_grab->grab().save(
            QStringLiteral("%1/%2-%3.png")
                .arg(m_shots, QString::fromLatin1(m_wm), QString::fromLatin1(step)));
}

void DesktopWalk::expectInFront(const char* step, const QString& screen, bool isBox) {
    QString problems;
    QElapsedTimer waited;
    waited.start();
    // Settled: the same answer twice in a row, a moment apart.
    while (waited.elapsed() < 10000) {
        problems = problemsWith(screenNamed(screen), screen == TitleName, isBox);
        if (problems.isEmpty()) {
            Wait(300);
            problems = problemsWith(screenNamed(screen), screen == TitleName, isBox);
            if (problems.isEmpty())
                break;
        }
        Wait(100);
    }
    takeShot(step);
    m_steps << QStringLiteral("%1: %2").arg(QString::fromLatin1(step),
                                            problems.isEmpty() ? QStringLiteral("ok") : problems);
    qInfo("%s %s: %s", m_wm.constData(), step, problems.isEmpty() ? "ok" : qPrintable(problems));
}

void DesktopWalk::expectBoxInFront(const char* step) {
    // The box is the one window of the program that is none of the screens.
    Window box = None;
    QTRY_VERIFY_WITH_TIMEOUT((box = BoxAmong(*m_x, programWindows())) != None, 20000);
    expectInFront(step, m_x->name(box), true);
}

void DesktopWalk::switchByAltTab() {
    // Weston switches with the logo key; the others with Alt.
    const char* modifier = m_wm == "weston" ? "Super_L" : "Alt_L";
    m_grab->hold(modifier, true);
    Wait(150);
    m_grab->key("Tab");
    Wait(400);
    m_grab->hold(modifier, false);
}

void DesktopWalk::aPupilsTurn() {
    expectInFront("1-title", TitleName);
    m_grab->key("space");
    expectInFront("2-registration", RegistrationName);
    for (const char* key : {"Down", "Return", "Return", "Return"}) {
        m_grab->key(key);
        Wait(400);
    }
    expectInFront("3-test", TestName);
    switchByAltTab();
    expectInFront("4-test-after-switch", TestName);
    switchByAltTab();
    expectInFront("5-test-after-second-switch", TestName);
    const Window title = screenNamed(TitleName);
    if (supports("_NET_SHOWING_DESKTOP")) {
        m_x->sendToRoot(m_x->root(), "_NET_SHOWING_DESKTOP", {1});
        Wait(800);
        // The task bar's entry brings the program back.
        m_x->sendToRoot(title, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
        expectInFront("6-test-after-show-desktop", TestName);
    }
    if (supports("_NET_WM_STATE")) {
        m_x->sendToRoot(screenNamed(TestName), "WM_CHANGE_STATE", {IconicState});
        Wait(800);
        m_x->sendToRoot(title, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
        expectInFront("7-test-after-iconify", TestName);
    }
    m_grab->key("Escape");
    expectBoxInFront("8-early-finish-box");
    m_grab->key("Tab"); // from "Не" to "Так"
    Wait(200);
    m_grab->key("space");
    expectInFront("9-results", ResultsName);
    QVERIFY2(m_program.process().state() == QProcess::Running, "the program ended");
    // "Далей" takes any letter; Tab walks the focus there first.
    for (int tab = 0; tab < 4 && screenNamed(ResultsName) != None; ++tab) {
        m_grab->key("Tab");
        Wait(200);
        m_grab->key("a");
        QElapsedTimer gone;
        gone.start();
        while (gone.elapsed() < 3000 && screenNamed(ResultsName) != None)
            Wait(100);
    }
    expectInFront("10-title-again", TitleName);
    m_grab->key("Escape");
    expectBoxInFront("11-quit-box");
    m_grab->key("Tab");
    Wait(200);
    m_grab->key("space");
    QProcess& program = m_program.process();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Every step right on every desktop.
    const QStringList failed = m_steps.filter(QRegularExpression(QStringLiteral(": (?!ok$)")));
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
}

QTEST_GUILESS_MAIN(DesktopWalk)
#include "tst_desktops.moc"
