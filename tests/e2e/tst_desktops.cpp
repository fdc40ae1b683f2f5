// One pupil's turn with the real program on a classroom desktop (the window
// manager and its panel that run_desktop.sh started), by real keys: the key on
// the title, the registration, the test, the window switcher twice, show-
// desktop and iconify with the way back through the task bar, the early-finish
// box, the results and the title again, then quitting. The program is one
// window that draws its screens and boxes inside it. After every step the
// window manager's own lists must show that window, full-screen and top-most
// with the keyboard, nothing but it over the screen, one task-bar entry, its
// title the caption of the screen or box the pupil should see, and the screen
// grabbed as the pupil sees it must show that screen's colour at a point of
// its own. Right after each desktop action the screen in front must be the
// same as before it, and after the way back the whole check holds again.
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
    // Everything that must hold with `caption` in front; an empty text when it does.
    QString problemsWith(const QString& caption) const;
    void expectInFront(const char* step, const QString& caption);
    void expectBoxInFront(const char* step);
    // Right after a desktop action: the program still has `caption` in front
    // (whatever the desktop did with its window meanwhile).
    void expectStillInFront(const char* step, const QString& caption);
    void record(const char* step, const QString& problems);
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

bool DesktopWalk::supports(const char* what) const {
    const Atom wanted = m_x->internAtom(what);
    return m_x->items(m_x->root(), "_NET_SUPPORTED", XA_ATOM).contains(wanted);
}

QString DesktopWalk::problemsWith(const QString& caption) const {
    QStringList problems;
    const QList<Window> mine = ProgramClients(*m_x);
    if (mine.size() != 1)
        return QStringLiteral("%1 windows of the program").arg(mine.size());
    const Window window = mine.first();
    if (m_x->name(window) != caption)
        problems << QStringLiteral("'%1' in front").arg(m_x->name(window));
    // Shown, not iconified nor hidden by the desktop.
    if (!m_x->viewable(window))
        problems << QStringLiteral("not shown");
    const auto wmState = m_x->items(window, "WM_STATE", m_x->internAtom("WM_STATE"));
    if (!wmState.isEmpty() && wmState.first() != NormalState)
        problems << QStringLiteral("WM_STATE %1").arg(wmState.first());
    if (m_x->atomNames(window, "_NET_WM_STATE").contains("_NET_WM_STATE_HIDDEN"))
        problems << QStringLiteral("hidden by the window manager");
    // The whole screen.
    const QRect screenArea(0, 0, DisplayWidth(m_x->display(), 0), DisplayHeight(m_x->display(), 0));
    if (m_x->geometry(window) != screenArea)
        problems << QStringLiteral("at %1,%2 %3x%4, not the whole screen")
                        .arg(m_x->geometry(window).x())
                        .arg(m_x->geometry(window).y())
                        .arg(m_x->geometry(window).width())
                        .arg(m_x->geometry(window).height());
    // The window manager's stacking: the window is the top-most one.
    const auto stacking = m_x->items(m_x->root(), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    if (!stacking.isEmpty() && stacking.last() != window)
        problems << QStringLiteral("top of the stacking list is '%1' (%2)")
                        .arg(m_x->name(stacking.last()))
                        .arg(QString::fromLatin1(m_x->windowClass(stacking.last())));
    // The server's own stacking: nothing drawn over the window.
    const QList<Window> shown = m_x->shownTopLevels();
    const qsizetype at = shown.indexOf(m_x->topLevelOf(window));
    if (at < 0)
        problems << QStringLiteral("not among the shown windows");
    for (qsizetype i = at + 1; at >= 0 && i < shown.size(); ++i) {
        const QRect g = m_x->geometry(shown[i]);
        problems << QStringLiteral("window 0x%1 (%2) %3x%4+%5+%6 shows over the program")
                        .arg(shown[i], 0, 16)
                        .arg(QString::fromLatin1(m_x->windowClass(shown[i])))
                        .arg(g.width())
                        .arg(g.height())
                        .arg(g.x())
                        .arg(g.y());
    }
    // What the pupil sees of the title's margins (the frame band, all four
    // of them) is the window's own: no panel of a compositor drawn over it (a
    // compositor's panels are no windows of this X server).
    const QRect area = m_x->geometry(window);
    for (const QPoint at :
         {QPoint(area.width() / 2, 12), QPoint(area.width() / 2, area.height() - 12),
          QPoint(12, area.height() / 2), QPoint(area.width() - 12, area.height() / 2)}) {
        bool same = false;
        QRgb own = 0, seen = 0;
        // The band changes colour every tenth of a second: a few looks.
        for (int look = 0; look < 5 && !same; ++look) {
            own = m_x->pixelOf(window, at);
            seen = m_grab->pixel(at);
            same = Similar(own, seen);
        }
        if (!same)
            problems << QStringLiteral("the margin at %1,%2 shows %3, the window has %4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(QColor(seen).name(), QColor(own).name());
    }
    // The keyboard.
    if (supports("_NET_ACTIVE_WINDOW") && m_x->activeWindow() != window)
        problems << QStringLiteral("the active window is '%1'").arg(m_x->name(m_x->activeWindow()));
    if (!m_x->holds(window, m_x->inputFocus()))
        problems << QStringLiteral("the keyboard is at 0x%1 '%2'")
                        .arg(m_x->inputFocus(), 0, 16)
                        .arg(m_x->name(m_x->inputFocus()));
    // One task-bar entry: the window's (where the desktop has a task bar that
    // takes the wish).
    if (supports("_NET_WM_STATE_SKIP_TASKBAR") &&
        m_x->atomNames(window, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"))
        problems << QStringLiteral("missing from the task bar");
    // The pixels the pupil sees: the title's background picture at a point of
    // its margin, the screen's own face colour just inside its left edge (50
    // pixels in from the window's), or a box's face around the window's middle.
    QPoint probe;
    QRgb want = qRgb(0xef, 0xef, 0xef); // the face of screens and boxes
    if (caption == TitleName) {
        probe = QPoint(100, 300);
        want =
            m_background.pixel(probe.x() % m_background.width(), probe.y() % m_background.height());
    } else if (IsBoxCaption(caption)) {
        // (Over the text of the box or the gap between its lines: most of a
        // few points around the middle are its face.)
        int face = 0;
        for (int dy = -20; dy <= 20; dy += 10)
            for (int dx = -60; dx <= 60; dx += 30)
                face += Similar(m_grab->pixel(area.center() + QPoint(dx, dy)), want);
        if (face < 13)
            problems << QStringLiteral("%1 of 25 points around the middle show the box").arg(face);
        return problems.join(QStringLiteral("; "));
    } else {
        probe = QPoint(50 + 4, area.height() / 2);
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

void DesktopWalk::record(const char* step, const QString& problems) {
    takeShot(step);
    m_steps << QStringLiteral("%1: %2").arg(QString::fromLatin1(step),
                                            problems.isEmpty() ? QStringLiteral("ok") : problems);
    qInfo("%s %s: %s", m_wm.constData(), step, problems.isEmpty() ? "ok" : qPrintable(problems));
}

void DesktopWalk::expectInFront(const char* step, const QString& caption) {
    QString problems;
    QElapsedTimer waited;
    waited.start();
    // Settled: the same answer twice in a row, a moment apart.
    while (waited.elapsed() < 10000) {
        problems = problemsWith(caption);
        if (problems.isEmpty()) {
            Wait(300);
            problems = problemsWith(caption);
            if (problems.isEmpty())
                break;
        }
        Wait(100);
    }
    record(step, problems);
}

void DesktopWalk::expectBoxInFront(const char* step) {
    // The box's caption is none of the screens'.
    QTRY_VERIFY_WITH_TIMEOUT(IsBoxCaption(InFront(*m_x)), 20000);
    expectInFront(step, InFront(*m_x));
}

void DesktopWalk::expectStillInFront(const char* step, const QString& caption) {
    Wait(800);
    const QList<Window> mine = ProgramClients(*m_x);
    QString problems;
    if (mine.size() != 1)
        problems = QStringLiteral("%1 windows of the program").arg(mine.size());
    else if (m_x->name(mine.first()) != caption)
        problems = QStringLiteral("'%1' in front").arg(m_x->name(mine.first()));
    record(step, problems);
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
    // The switcher: its one stop is the program's window.
    switchByAltTab();
    expectInFront("4-test-after-switch", TestName);
    switchByAltTab();
    expectInFront("5-test-after-second-switch", TestName);
    const Window window = TheProgramWindow(*m_x);
    QVERIFY(window != None);
    if (supports("_NET_SHOWING_DESKTOP")) {
        m_x->sendToRoot(m_x->root(), "_NET_SHOWING_DESKTOP", {1});
        expectStillInFront("6a-test-under-show-desktop", TestName);
        // The task bar's entry brings the program back.
        m_x->sendToRoot(window, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
        expectInFront("6b-test-after-show-desktop", TestName);
    }
    if (supports("_NET_WM_STATE")) {
        m_x->sendToRoot(window, "WM_CHANGE_STATE", {IconicState});
        expectStillInFront("7a-test-iconified", TestName);
        m_x->sendToRoot(window, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0});
        expectInFront("7b-test-after-iconify", TestName);
    }
    m_grab->key("Escape");
    expectBoxInFront("8-early-finish-box");
    m_grab->key("Tab"); // from "Не" to "Так"
    Wait(200);
    m_grab->key("space");
    expectInFront("9-results", ResultsName);
    QVERIFY2(m_program.process().state() == QProcess::Running, "the program ended");
    // "Далей" takes any letter; Tab walks the focus there first.
    for (int tab = 0; tab < 4 && InFront(*m_x) == ResultsName; ++tab) {
        m_grab->key("Tab");
        Wait(200);
        m_grab->key("a");
        QElapsedTimer gone;
        gone.start();
        while (gone.elapsed() < 3000 && InFront(*m_x) == ResultsName)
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
