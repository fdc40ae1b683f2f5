// One pupil's turn with the real program as a native Wayland client, on a
// compositor that run_wayland.sh started, by real keys: the key on the title,
// the registration, the test, the compositor's own ways away from the program
// and back (the switcher, another workspace, show-desktop, iconify, GNOME's
// Alt+` and Super+H), the early-finish box, the results and the title again,
// then quitting. After every step the screen grabbed as the pupil sees it must
// show that screen in front with the title's frame band in all four margins
// (a box: centred over its screen), and where the compositor tells its
// windows, the program's one window must be the top-most with the keyboard,
// named for the screen or box in front, with nothing of another program over
// it. The keys of each next step show that the screen in front had them.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QtTest>

#include "outsideprogram.h"
#include "platform/cp1251.h"
#include "platform/filenames.h"
#include "screenpixels.h"
#include "testrun/resultslineparser.h"
#include "waylanddesktop.h"

namespace {

void Wait(int ms) {
    QTest::qWait(ms);
}

// What the walk expects in front.
enum class Front { Title, Registration, Test, Results, Box };

QString CaptionOf(Front front) {
    switch (front) {
    case Front::Title:
        return TitleName;
    case Front::Registration:
        return RegistrationName;
    case Front::Test:
        return TestName;
    case Front::Results:
        return ResultsName;
    case Front::Box:
        break;
    }
    return {};
}

SeenScreen SeenFor(Front front) {
    switch (front) {
    case Front::Title:
        return SeenScreen::Title;
    case Front::Registration:
        return SeenScreen::Registration;
    case Front::Test:
        return SeenScreen::Test;
    case Front::Results:
        return SeenScreen::Results;
    case Front::Box:
        break;
    }
    return SeenScreen::Other;
}

// The runs the results files of the working folder hold.
QList<FinishedRun> FinishedRuns(const QDir& folder) {
    QList<FinishedRun> runs;
    const QStringList known{QStringLiteral("9a.kl"), QString::fromLatin1(BackgroundFileName),
                            QString::fromLatin1(ProtocolFileName)};
    for (const QString& name : folder.entryList(QDir::Files))
        if (!known.contains(name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QString& line :
                 FromCp1251(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                if (const auto run = ParseResultsLine(line))
                    runs << *run;
        }
    return runs;
}

bool IsScreenCaption(const QString& caption) {
    return caption == TitleName || caption == RegistrationName || caption == TestName ||
           caption == ResultsName;
}

} // namespace

class WaylandDesktopWalk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void aPupilsTurn();

private:
    // Everything that must hold with `front` in front; an empty text when it does.
    QString problemsWith(Front front, const QImage& shot);
    QStringList windowProblems(Front front);
    void expectInFront(const QString& step, Front front);
    // After a way away from the program: the test still in front, or the
    // program hidden as a whole.
    void expectTestOrNothing(const QString& step);
    void expectClockRuns(const QString& step);
    void note(const QString& step, const QString& problems);
    void takeShot(const QString& step, const QImage& shot);

    QByteArray m_name;
    std::unique_ptr<WaylandDesktop> m_desktop;
    OutsideProgram m_program;
    QImage m_background;
    QImage m_beforeBox; // the screen before the key that opens a box
    bool m_boxOverTest = false;
    QString m_shots;
    QStringList m_steps;
};

void WaylandDesktopWalk::initTestCase() {
    m_name = qgetenv("VORNALY_TEST_COMPOSITOR");
    m_desktop = StartedDesktop();
    QVERIFY2(m_desktop, "run under tests/wayland/run_wayland.sh");
    const QString notReady = m_desktop->ready();
    QVERIFY2(notReady.isEmpty(), qPrintable(notReady));
    const QDir demo(QStringLiteral(VORNALY_DEMO));
    QVERIFY(m_background.load(demo.filePath(QStringLiteral("bor6.bmp"))));
    m_shots = qEnvironmentVariable("VORNALY_SHOTS");
    m_program.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    // No X server for the program to fall back on: a Wayland client or nothing.
    m_program.setEnvironment(QStringLiteral("DISPLAY"), QString());
    const QString notRunning = m_program.start();
    QVERIFY2(notRunning.isEmpty(), qPrintable(notRunning));
    m_desktop->setProgram(m_program.process().processId());
}

void WaylandDesktopWalk::cleanupTestCase() {
    m_program.stop();
}

QStringList WaylandDesktopWalk::windowProblems(Front front) {
    const std::optional<QList<ShownWindow>> windows = m_desktop->windows();
    if (!windows)
        return {};
    QStringList problems;
    QList<ShownWindow> shown, mine;
    for (const ShownWindow& window : *windows)
        if (window.visible) {
            shown << window;
            if (window.ours)
                mine << window;
        }
    if (mine.isEmpty())
        return {QStringLiteral("no window of the program shows")};
    if (mine.size() > 1) {
        QStringList names;
        for (const ShownWindow& window : mine)
            names << QStringLiteral("'%1' %2x%3+%4+%5")
                         .arg(window.caption)
                         .arg(window.place.width())
                         .arg(window.place.height())
                         .arg(window.place.x())
                         .arg(window.place.y());
        problems << QStringLiteral("the program shows %1 windows: %2")
                        .arg(mine.size())
                        .arg(names.join(QStringLiteral(", ")));
    }
    const ShownWindow& top = shown.last();
    if (!top.ours)
        problems << QStringLiteral("'%1' of another program is the top-most").arg(top.caption);
    const ShownWindow& programFront = mine.last();
    const QString wanted = CaptionOf(front);
    if (front == Front::Box ? IsScreenCaption(programFront.caption)
                            : programFront.caption != wanted)
        problems
            << QStringLiteral("the program's top-most window is '%1'").arg(programFront.caption);
    // Full-screen, as the title always was: no bar or panel of the desktop beside it.
    if (!programFront.fullScreen || programFront.place != QRect(QPoint(0, 0), TestScreenSize()))
        problems << QStringLiteral("the program's window is %1x%2+%3+%4%5")
                        .arg(programFront.place.width())
                        .arg(programFront.place.height())
                        .arg(programFront.place.x())
                        .arg(programFront.place.y())
                        .arg(programFront.fullScreen ? QString()
                                                     : QStringLiteral(", not full-screen"));
    bool anyActive = false;
    for (const ShownWindow& window : shown)
        if (window.active) {
            anyActive = true;
            if (!window.ours || window.caption != programFront.caption)
                problems << QStringLiteral("the keyboard is at '%1'").arg(window.caption);
        }
    if (!anyActive)
        problems << QStringLiteral("no window has the keyboard");
    // A program that tries to raise itself gets a notice instead ("... is
    // ready" under GNOME, an urgent mark under sway and KWin).
    for (const ShownWindow& window : *windows)
        if (window.ours && window.urgent)
            problems << QStringLiteral("'%1' asks for attention").arg(window.caption);
    // Nothing of another program over the program's lowest window.
    bool overOurs = false;
    for (const ShownWindow& window : shown) {
        overOurs = overOurs || window.ours;
        if (overOurs && !window.ours)
            problems << QStringLiteral("'%1' of another program is over the program")
                            .arg(window.caption);
    }
    return problems;
}

QString WaylandDesktopWalk::problemsWith(Front front, const QImage& shot) {
    // The test screen covers the whole of a screen under 701 pixels high.
    const bool testCoversAll = shot.height() < 701 && (front == Front::Test || m_boxOverTest);
    QStringList problems = testCoversAll ? QStringList() : FrameBandProblems(shot);
    if (front == Front::Box) {
        // The box: a new rectangle centred over the screen that opened it.
        const QRect box = ChangedArea(m_beforeBox, shot);
        const QPoint middle = shot.rect().center();
        if (box.isEmpty())
            problems << QStringLiteral("no box over the screen");
        else if ((box.center() - middle).manhattanLength() > 16 || box.width() > shot.width() - 200)
            problems << QStringLiteral("the box is at %1x%2+%3+%4, not centred over the screen")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(box.x())
                            .arg(box.y());
    } else {
        const SeenScreen seen = ScreenSeen(shot, m_background);
        if (seen != SeenFor(front))
            problems
                << QStringLiteral("the screen shows %1").arg(QLatin1String(SeenScreenName(seen)));
    }
    problems << windowProblems(front);
    return problems.join(QStringLiteral("; "));
}

void WaylandDesktopWalk::note(const QString& step, const QString& problems) {
    m_steps << QStringLiteral("%1: %2").arg(step,
                                            problems.isEmpty() ? QStringLiteral("ok") : problems);
    qInfo("%s %s: %s", m_name.constData(), qPrintable(step),
          problems.isEmpty() ? "ok" : qPrintable(problems));
}

void WaylandDesktopWalk::takeShot(const QString& step, const QImage& shot) {
    if (!m_shots.isEmpty())
        shot.save(
            QStringLiteral("%1/wayland-%2-%3.png").arg(m_shots, QString::fromLatin1(m_name), step));
}

void WaylandDesktopWalk::expectInFront(const QString& step, Front front) {
    QString problems;
    QImage shot;
    QElapsedTimer waited;
    waited.start();
    // Settled: the same answer twice in a row, a moment apart.
    while (waited.elapsed() < 10000) {
        shot = m_desktop->grab();
        problems = problemsWith(front, shot);
        if (problems.isEmpty()) {
            Wait(300);
            shot = m_desktop->grab();
            problems = problemsWith(front, shot);
            if (problems.isEmpty())
                break;
        }
        Wait(150);
    }
    takeShot(step, shot);
    note(step, problems);
}

void WaylandDesktopWalk::expectTestOrNothing(const QString& step) {
    // Hidden as a whole (no window of the program shows, or no band and no
    // screen on the pixels), its one window still the test's.
    Wait(800);
    const QImage shot = m_desktop->grab();
    const std::optional<QList<ShownWindow>> windows = m_desktop->windows();
    bool hidden =
        FrameBandProblems(shot).size() == 4 && ScreenSeen(shot, m_background) == SeenScreen::Other;
    QStringList problems;
    if (windows) {
        hidden = true;
        QStringList mine;
        for (const ShownWindow& window : *windows)
            if (window.ours) {
                hidden = hidden && !window.visible;
                mine << window.caption;
            }
        if (mine != QStringList{TestName})
            problems << QStringLiteral("the program's windows are '%1'")
                            .arg(mine.join(QStringLiteral("', '")));
    }
    const QString inFront = hidden ? QString() : problemsWith(Front::Test, shot);
    if (!inFront.isEmpty())
        problems << inFront;
    takeShot(step, shot);
    note(step, problems.join(QStringLiteral("; ")));
}

void WaylandDesktopWalk::expectClockRuns(const QString& step) {
    const QImage before = m_desktop->grab();
    Wait(1300);
    const QImage after = m_desktop->grab();
    note(step, AnyChangeInside(before, after)
                   ? QString()
                   : QStringLiteral("nothing of the test changes: its clock stands"));
}

void WaylandDesktopWalk::aPupilsTurn() {
    expectInFront(QStringLiteral("1-title"), Front::Title);
    m_desktop->key(QStringLiteral("space"));
    expectInFront(QStringLiteral("2-registration"), Front::Registration);
    for (const char* key : {"Down", "Return", "Return", "Return"}) {
        m_desktop->key(QString::fromLatin1(key));
        Wait(400);
    }
    expectInFront(QStringLiteral("3-test"), Front::Test);
    QElapsedTimer testShown;
    testShown.start();
    int step = 4;
    for (const DesktopDetour& detour : m_desktop->detours()) {
        detour.away();
        if (detour.back) {
            expectTestOrNothing(QStringLiteral("%1-test-after-%2").arg(step++).arg(detour.name));
            detour.back();
            expectInFront(QStringLiteral("%1-test-back-after-%2").arg(step++).arg(detour.name),
                          Front::Test);
        } else {
            expectInFront(QStringLiteral("%1-test-after-%2").arg(step++).arg(detour.name),
                          Front::Test);
        }
    }
    expectClockRuns(QStringLiteral("%1-the-test-clock-runs").arg(step++));
    m_beforeBox = m_desktop->grab();
    m_boxOverTest = true;
    const qint64 testSeconds = testShown.elapsed() / 1000;
    m_desktop->key(QStringLiteral("Escape"));
    expectInFront(QStringLiteral("%1-early-finish-box").arg(step++), Front::Box);
    m_boxOverTest = false;
    m_desktop->key(QStringLiteral("Tab")); // from "Не" to "Так"
    Wait(200);
    m_desktop->key(QStringLiteral("space"));
    expectInFront(QStringLiteral("%1-results").arg(step++), Front::Results);
    QVERIFY2(m_program.process().state() == QProcess::Running, "the program ended");
    // "Далей" takes any letter; Tab walks the focus there first.
    for (int tab = 0; tab < 4 && ScreenSeen(m_desktop->grab(), m_background) == SeenScreen::Results;
         ++tab) {
        m_desktop->key(QStringLiteral("Tab"));
        Wait(200);
        m_desktop->key(QStringLiteral("a"));
        QElapsedTimer gone;
        gone.start();
        while (gone.elapsed() < 3000 &&
               ScreenSeen(m_desktop->grab(), m_background) == SeenScreen::Results)
            Wait(100);
    }
    expectInFront(QStringLiteral("%1-title-again").arg(step++), Front::Title);
    m_beforeBox = m_desktop->grab();
    m_desktop->key(QStringLiteral("Escape"));
    expectInFront(QStringLiteral("%1-quit-box").arg(step++), Front::Box);
    m_desktop->key(QStringLiteral("Tab"));
    Wait(200);
    m_desktop->key(QStringLiteral("space"));
    QProcess& program = m_program.process();
    // (It may have ended while the last key was typed.)
    QVERIFY(program.state() == QProcess::NotRunning || program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // One run, whose clock ran on through the desktop's detours: a run
    // started again on the way back would have used fewer seconds.
    const QList<FinishedRun> runs = FinishedRuns(QDir(m_program.path(QString())));
    QCOMPARE(runs.size(), 1);
    QVERIFY2(runs[0].secondsUsed >= testSeconds - 2,
             qPrintable(QStringLiteral("the run used %1 s of the %2 s the test was up")
                            .arg(runs[0].secondsUsed)
                            .arg(testSeconds)));
    // Every step right on every compositor.
    const QStringList failed = m_steps.filter(QRegularExpression(QStringLiteral(": (?!ok$)")));
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
}

QTEST_GUILESS_MAIN(WaylandDesktopWalk)
#include "tst_desktops_wayland.moc"
