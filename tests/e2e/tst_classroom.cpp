// The program as a classroom desktop meets it: real keys and clicks that the
// window system routes, real modal boxes, the real clock and event loop, with
// and without a window manager. A pupil who clicks beside a screen, quits,
// switches windows or types on while the screens change must lose no result
// and write none that was not earned.
#include "liveprogram.h"
#include "widgetbyname.h"

#include "look/fonts.h"
#include "platform/caption.h"
#include "screens/programwindow.h"
#include "shell/vornalyapplication.h"
#include "testrun/runtexts.h"

#include <QPushButton>
#include <QTimer>

namespace {
QWidget* FocusWidget() {
    return QApplication::focusWidget();
}
} // namespace

class ClassroomTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // A finished run's block reaches "Protokol" once, whole, ahead of the
    // next pupil's, also when its results screen was left behind.
    void aResultsScreenLeftBehindKeepsItsBlock();
    // The clock finishes the run once while the early-finish box is open;
    // the program does not freeze and the results screen works.
    void theClockRunsOutWhileTheEarlyFinishBoxIsOpen();
    // The clock finishes a run left behind the title while the quit box is
    // open: the results come up under the box, which keeps the keyboard;
    // answered Не, the results screen has it.
    void theClockFinishesARunBehindTheOpenQuitBox();
    // After a box closes, the screen that opened it has the keyboard again.
    void theKeyboardComesBackAfterABox_data();
    void theKeyboardComesBackAfterABox();
    // Alt+Tab or the task bar's entry during a run leaves the test screen in
    // front, with the same run.
    void aRunStartsOncePerHandOver();
    // A key pressed just after the Enter that finishes a run neither opens
    // the registration nor loses the run's block.
    void aKeyJustAfterTheLastEnterLosesNothing();
    // Closing the results screen finishes no run.
    void closingTheResultsScreenFinishesNothing();
    // The window system's close request (Alt+F4) closes the screen in front,
    // as it closed that screen's window: the registration goes back to the
    // title, the test is finished and its results shown, the results screen
    // writes its block and gives way to the title.
    void aCloseRequestClosesTheScreenInFront_data();
    void aCloseRequestClosesTheScreenInFront();
    // What the window manager is told: names, full screen, stacking.
    void theWindowManagerSeesTheScreensAsTheyAre();
    // Quitting from the title writes nothing for a run left behind it and
    // keeps the block of a results screen left behind. Last: once the
    // program's event loop has ended, Qt lets no box run a loop of its own
    // until the next one starts.
    void quittingFromTheTitle_data();
    void quittingFromTheTitle();

private:
    void registerEntry(int entry);
    void answerWrongly();
    void finishEarly();
    void leaveRunBehind();
    void closeResultsByKeys();
    void pressAndAnswerBox(const char* key, QMessageBox::StandardButton which);

    std::unique_ptr<LiveProgram> p;
    std::unique_ptr<QWidget> m_panel; // a desktop's task bar, under a window manager
};

void ClassroomTest::init() {
    if (XInput::windowManagerRuns() && !m_panel) {
        // The desktop's panel along the bottom, there before the program starts.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        m_panel = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        m_panel->setObjectName(QStringLiteral("Panel"));
        m_panel->setGeometry(0, screen.height() - 28, screen.width(), 28);
        XInput x;
        x.makeBottomPanel(m_panel.get(), 28);
        m_panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_panel.get(), 20000)); // slow on a loaded machine
    }
    p = std::make_unique<LiveProgram>();
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form0()), 5000);
}

void ClassroomTest::cleanup() {
    // A box a failed test left open would keep the next test's keys.
    while (QWidget* box = OpenBox())
        box->close();
    p.reset();
    Breathe();
}

void ClassroomTest::registerEntry(int entry) {
    p->x.moveTo(TitleMargin); // the pointer rests where a stray key would land
    p->x.key("space");
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->kto()), 5000);
    p->x.key("Down"); // the class list is read
    QTRY_VERIFY(Widget<QListView>(p->screens->kto(), "ListBox1")->model()->rowCount() > 0);
    p->x.key("Return");
    Breathe();
    for (int step = 0; step < entry; ++step) {
        p->x.key("Down");
        Breathe();
    }
    p->x.key("Return"); // the choice: "Далей" has the keyboard
    QTRY_COMPARE(FocusWidget() ? FocusWidget()->objectName() : QString(),
                 QStringLiteral("BitBtn2"));
    p->x.key("Return");
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Test()) && !TestRun.Finished, 5000);
    QCOMPARE(TestRun.PupilLine, LivePupils[entry] + QStringLiteral(" (9a)"));
}

// A wrong answer to the task on screen, by keys: a choice of no points or a
// blank field, then Enter to "Далей" and Enter on it.
void ClassroomTest::answerWrongly() {
    if (TaskContent.Kind == akOne || TaskContent.Kind == akSeveral) {
        for (int position = 1; position <= TaskContent.OptionCount; ++position) {
            if (TaskContent.OptionPoints[TaskContent.DisplayOrder[position]] <= 0) {
                p->x.key(QByteArray::number(position).constData());
                break;
            }
        }
    }
    p->x.key("Return");
    QTRY_COMPARE(FocusWidget() ? FocusWidget()->objectName() : QString(),
                 QStringLiteral("Button1"));
    p->x.key("Return");
}

void ClassroomTest::pressAndAnswerBox(const char* key, QMessageBox::StandardButton which) {
    BoxWatch watch([&](QMessageBox* box) { p->x.click(XInput::centreOf(box->button(which))); });
    p->x.key(key);
    QTRY_VERIFY_WITH_TIMEOUT(watch.acted() && !OpenBox(), 10000);
    QVERIFY(!watch.hadToShutABox());
}

void ClassroomTest::finishEarly() {
    pressAndAnswerBox("Escape", QMessageBox::Yes);
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form1()), 5000);
    QVERIFY(TestRun.Finished);
}

// A click on the title's margin: the title comes to the front over the screen
// in front of it, which stays open behind it.
void ClassroomTest::leaveRunBehind() {
    p->x.click(TitleMargin);
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form0()), 5000);
}

void ClassroomTest::closeResultsByKeys() {
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form1()), 5000);
    for (int tab = 0;
         tab < 3 && FocusWidget() != Widget<QPushButton>(p->screens->Form1(), "Button1"); ++tab) {
        p->x.key("Tab"); // from the hidden button on to "Далей"
        Breathe();
    }
    QTRY_VERIFY(FocusWidget() == Widget<QPushButton>(p->screens->Form1(), "Button1"));
    p->x.key("a");
    QTRY_VERIFY_WITH_TIMEOUT(!p->screens->Form1()->isVisible() && IsActive(p->screens->Form0()),
                             5000);
}

void ClassroomTest::aResultsScreenLeftBehindKeepsItsBlock() {
    registerEntry(0);
    finishEarly();
    leaveRunBehind();
    QVERIFY(p->screens->Form1()->isVisible());
    registerEntry(1);
    QVERIFY(!p->screens->Form1()->isVisible()); // the old results are not left under the run
    finishEarly();
    closeResultsByKeys();
    const QStringList results = p->resultsLines();
    const ProtocolBlocks protocol = p->writtenProtocol();
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(results.size(), 2);
    QCOMPARE(protocol.blocks.size(), 2);
    for (qsizetype run = 0; run < results.size(); ++run) {
        const QString pupil = LivePupils[run] + QStringLiteral(" (9a)");
        QVERIFY(results[run].startsWith(pupil + u' '));
        QCOMPARE(protocol.blocks[run].size(), 4); // separator, early finish, summary, blank
        QVERIFY(protocol.blocks[run][2].startsWith(pupil + u' '));
    }
}

void ClassroomTest::quittingFromTheTitle_data() {
    QTest::addColumn<int>("ending");
    QTest::addColumn<bool>("byCloseRequest");
    enum { Unfinished, EarlyFinish, ByTheClock };
    QTest::newRow("run left behind, Esc and Так") << int(Unfinished) << false;
    QTest::newRow("run left behind, a close request of the window system")
        << int(Unfinished) << true;
    QTest::newRow("results screen left behind, Esc and Так") << int(EarlyFinish) << false;
    QTest::newRow("run left behind finished by the clock, its results left behind, Esc and Так")
        << int(ByTheClock) << false;
}

void ClassroomTest::quittingFromTheTitle() {
    QFETCH(int, ending);
    QFETCH(bool, byCloseRequest);
    const bool runFinished = ending != 0;
    registerEntry(0);
    if (ending == 1) {
        finishEarly();
    } else {
        answerWrongly();
        QTRY_VERIFY(TestRun.GroupNumber == 2);
    }
    leaveRunBehind();
    if (ending == 2) {
        TestRun.TimeLeft = 0; // the clock finishes the run behind the title
        QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form1()), 5000);
        leaveRunBehind();
    }
    QVERIFY((runFinished ? static_cast<QWidget*>(p->screens->Form1()) : p->screens->Test())
                ->isVisible());

    // The program's own event loop, which quitting ends.
    BoxWatch watch(
        [&](QMessageBox* box) { p->x.click(XInput::centreOf(box->button(QMessageBox::Yes))); });
    QTimer::singleShot(100, p->screens->Form0(), [&] {
        if (byCloseRequest)
            p->x.requestClose(p->screens->Form0());
        else
            p->x.key("Escape");
    });
    QTimer::singleShot(15000, p->screens->Form0(), [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(watch.acted(), !byCloseRequest);
    QVERIFY(!p->screens->Form0()->isVisible());
    p->screens.reset(); // the other screens go as the program ends
    if (!runFinished) {
        QVERIFY(!TestRun.Finished);
        QCOMPARE(p->files(), QStringList{"9a.kl"});
        return;
    }
    QCOMPARE(p->resultsLines().size(), 1);
    const ProtocolBlocks protocol = p->writtenProtocol();
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(protocol.blocks.size(), 1);
    QVERIFY(protocol.blocks[0].size() >= 4);
    QCOMPARE(protocol.blocks[0].contains(RunTexts::EarlyFinishLine()), ending == 1);
}

void ClassroomTest::theClockRunsOutWhileTheEarlyFinishBoxIsOpen() {
    registerEntry(0);
    bool answeredLate = false;
    BoxWatch watch([&](QMessageBox* box) {
        TestRun.TimeLeft = 0; // the last second goes while the pupil thinks
        // Two ticks later the clock has finished the run; a box still up
        // must still answer, and its Yes finishes nothing a second time.
        QTimer::singleShot(2500, box, [&, box] {
            if (box->isVisible() && box->isEnabled()) {
                answeredLate = true;
                p->x.click(XInput::centreOf(box->button(QMessageBox::Yes)));
            }
        });
    });
    p->x.key("Escape"); // in the answer area: finish early?
    QTRY_VERIFY_WITH_TIMEOUT(TestRun.Finished && !OpenBox(), 12000);
    QVERIFY2(!watch.hadToShutABox(), "the box could no longer be answered");
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form1()), 5000);
    Breathe(1200); // a tick more of the clock
    QCOMPARE(p->resultsLines().size(), 1);
    QCOMPARE(ParseResultsLine(p->resultsLines()[0])->seconds, TimeReserve);
    closeResultsByKeys();
    const ProtocolBlocks protocol = p->writtenProtocol();
    QVERIFY2(protocol.problem.isEmpty(), qPrintable(protocol.problem));
    QCOMPARE(protocol.blocks.size(), 1);
    QVERIFY(!protocol.blocks[0].contains(RunTexts::EarlyFinishLine()));
    qInfo("the box was %s", answeredLate ? "answered Так after the finish" : "gone at the finish");
}

void ClassroomTest::theClockFinishesARunBehindTheOpenQuitBox() {
    registerEntry(0);
    leaveRunBehind();
    bool boxKeptTheKeyboard = false, resultsUnderTheBox = false;
    BoxWatch watch([&](QMessageBox* box) {
        TestRun.TimeLeft = 0;
        QTimer::singleShot(2500, box, [&, box] {
            resultsUnderTheBox = TestRun.Finished && IsScreenInFront(p->screens->Form1());
            boxKeptTheKeyboard = box->isAncestorOf(QApplication::focusWidget());
            p->x.key("Escape"); // Не
        });
    });
    p->x.key("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(watch.acted() && !OpenBox(), 12000);
    QVERIFY(resultsUnderTheBox);
    QVERIFY(boxKeptTheKeyboard);
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form1()), 5000);
    closeResultsByKeys();
    QCOMPARE(p->resultsLines().size(), 1);
}

void ClassroomTest::theKeyboardComesBackAfterABox_data() {
    QTest::addColumn<bool>("onTheTestScreen");
    QTest::newRow("early finish answered Не") << true;
    QTest::newRow("quitting answered Не") << false;
}

void ClassroomTest::theKeyboardComesBackAfterABox() {
    QFETCH(bool, onTheTestScreen);
    QWidget* screen =
        onTheTestScreen ? static_cast<QWidget*>(p->screens->Test()) : p->screens->Form0();
    if (onTheTestScreen)
        registerEntry(0);
    p->x.moveTo(TitleMargin);
    pressAndAnswerBox("Escape", QMessageBox::No);
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(screen), 5000);
    Breathe(600); // long enough for a lost keyboard to show
    QVERIFY(IsActive(screen));
    // The next key acts on that screen and nowhere else.
    if (onTheTestScreen) {
        const QString pupil = TestRun.PupilLine;
        p->x.key("3");
        Breathe(300);
        QVERIFY(!p->screens->kto()->isVisible());
        QVERIFY(IsActive(p->screens->Test()));
        QCOMPARE(TestRun.PupilLine, pupil);
    } else {
        p->x.key("3");
        QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->kto()), 5000);
    }
}

void ClassroomTest::aRunStartsOncePerHandOver() {
    if (!p->x.windowManagerRuns())
        QSKIP("Alt+Tab is the window manager's");
    registerEntry(0);
    const QString pupil = TestRun.PupilLine;
    answerWrongly();
    QTRY_VERIFY(TestRun.GroupNumber == 2);
    Breathe(1100);
    const int timeLeft = TestRun.TimeLeft;
    const QStringList protocol = ProtocolList;
    QVERIFY(timeLeft < TimeReserve);
    // The switcher's one stop is the program's window; the run's screen is
    // in front in it.
    AltTab(p->x);
    Breathe(300);
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Test()), 5000);
    // So it is when a task bar's entry asks for the window.
    p->x.askToActivate(p->screens->Window());
    Breathe(300);
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Test()), 5000);
    Breathe(300);
    QCOMPARE(TestRun.PupilLine, pupil);
    QCOMPARE(TestRun.GroupNumber, 2);
    QVERIFY(TestRun.TimeLeft <= timeLeft);
    QCOMPARE(ProtocolList.mid(0, protocol.size()), protocol);
    // The run goes on to its end, and its line carries the pupil as handed over.
    finishEarly();
    QCOMPARE(p->resultsLines().size(), 1);
    QCOMPARE(ParseResultsLine(p->resultsLines()[0])->pupil, pupil);
}

void ClassroomTest::aKeyJustAfterTheLastEnterLosesNothing() {
    registerEntry(0);
    answerWrongly();
    QTRY_VERIFY(TestRun.GroupNumber == 2);
    answerWrongly();
    QTRY_VERIFY(TestRun.GroupNumber == 3);
    // The last task: its Enter finishes the run, and the moment the test
    // screen goes, a key comes with the pointer on the title's margin.
    p->x.moveTo(TitleMargin);
    QTRY_COMPARE(FocusWidget() ? FocusWidget()->parentWidget() != nullptr : false, true);
    struct KeyOnHide : QObject {
        XInput* x = nullptr;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide)
                QTimer::singleShot(0, this, [this] { x->key("a"); });
            return false;
        }
    } keyOnHide;
    keyOnHide.x = &p->x;
    p->screens->Test()->installEventFilter(&keyOnHide);
    answerWrongly();
    QTRY_VERIFY_WITH_TIMEOUT(TestRun.Finished, 5000);
    Breathe(500);
    p->screens->Test()->removeEventFilter(&keyOnHide);
    QVERIFY(!p->screens->kto()->isVisible());
    closeResultsByKeys();
    QCOMPARE(p->resultsLines().size(), 1);
    QCOMPARE(p->writtenProtocol().blocks.size(), 1);
}

void ClassroomTest::closingTheResultsScreenFinishesNothing() {
    registerEntry(0);
    finishEarly();
    leaveRunBehind();
    registerEntry(1);
    // The first pupil's results screen, hidden behind, is closed once more.
    p->screens->Form1()->close();
    Breathe(500);
    QVERIFY(!TestRun.Finished);
    QCOMPARE(p->resultsLines().size(), 1);
    QVERIFY(IsActive(p->screens->Test()));
}

void ClassroomTest::aCloseRequestClosesTheScreenInFront_data() {
    QTest::addColumn<QString>("inFront");
    QTest::newRow("registration") << QStringLiteral("kto");
    QTest::newRow("test screen") << QStringLiteral("Test");
    QTest::newRow("results screen") << QStringLiteral("Form1");
}

void ClassroomTest::aCloseRequestClosesTheScreenInFront() {
    QFETCH(QString, inFront);
    if (inFront == "kto") {
        p->x.key("space");
        QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->kto()), 5000);
    } else {
        registerEntry(0);
    }
    if (inFront == "Form1")
        finishEarly();
    p->x.requestClose(p->screens->Window());
    if (inFront == "kto") {
        QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form0()), 5000);
        QVERIFY(!p->screens->kto()->isVisible());
    } else if (inFront == "Test") {
        QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form1()), 5000);
        QVERIFY(TestRun.Finished);
        QCOMPARE(p->resultsLines().size(), 1);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form0()), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(p->writtenProtocol().blocks.size(), 1, 5000);
    }
    QVERIFY(p->screens->Form0()->isVisible()); // the program goes on
}

void ClassroomTest::theWindowManagerSeesTheScreensAsTheyAre() {
    if (!p->x.windowManagerRuns())
        QSKIP("needs a window manager");
    QWidget* window = p->screens->Window();
    const auto above = [&](QWidget* upper, QWidget* lower) {
        const QList<unsigned long> order = p->x.stacking();
        return order.indexOf(XInput::idOf(upper)) > order.indexOf(XInput::idOf(lower));
    };
    // One window of the program's for the window manager, the screens and
    // boxes drawn inside it.
    const auto ours = [&] {
        QList<unsigned long> mine;
        for (const unsigned long client : p->x.clients())
            if (client != XInput::idOf(m_panel.get()))
                mine << client;
        return mine;
    };
    QCOMPARE(ours(), QList<unsigned long>{XInput::idOf(window)});
    QTRY_VERIFY(above(window, m_panel.get())); // the window is over the panel
    // The window's title is the caption of what is in front, with nothing added.
    const auto named = [&](const QString& caption) {
        return p->x.windowName(window) == caption && !caption.isEmpty();
    };
    QTRY_VERIFY(named(p->screens->Form0()->windowTitle()));
    // The window covers the whole screen, the panel included.
    QVERIFY(p->x.atomList(window, "_NET_WM_STATE").contains("_NET_WM_STATE_FULLSCREEN"));
    QCOMPARE(window->geometry(), QRect(QPoint(0, 0), window->screen()->size()));
    // One task-bar entry: the window's.
    QVERIFY(!p->x.atomList(window, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
    p->x.key("space");
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->kto()), 5000);
    QTRY_VERIFY(named(p->screens->kto()->windowTitle()));
    p->x.key("Escape"); // back to the title, the registration left open
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form0()), 5000);
    registerEntry(0);
    QTRY_VERIFY(named(p->screens->Test()->windowTitle()));
    // The panel stays under the window while another screen has the keyboard.
    QVERIFY(above(window, m_panel.get()));
    QString boxName;
    bool boxAlone = false;
    BoxWatch watch([&](QMessageBox* box) {
        boxName = p->x.windowName(window);
        boxAlone = ours() == QList<unsigned long>{XInput::idOf(window)};
        p->x.click(XInput::centreOf(box->button(QMessageBox::Yes)));
    });
    p->x.key("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(watch.acted() && !OpenBox(), 10000);
    QCOMPARE(boxName, QString::fromLatin1(ApplicationCaption));
    QVERIFY(boxAlone);
    QTRY_VERIFY_WITH_TIMEOUT(IsActive(p->screens->Form1()), 5000);
    QTRY_VERIFY(named(p->screens->Form1()->windowTitle()));
    QCOMPARE(ours(), QList<unsigned long>{XInput::idOf(window)});
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    ClassroomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_classroom.moc"
