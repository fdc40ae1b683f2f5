// The hand-overs between the four screens that a pupil's turn does not pass
// through: back from the registration, the title in front of an open
// registration, and quitting.
#include "pupilkeys.h"
#include "widgetbyname.h"

#include "look/fonts.h"
#include "pinnedrun.h"
#include "registration/kto_u.h"
#include "results/unit1.h"
#include "screens/programwindow.h"
#include "shell/startup.h"
#include "shell/title_u.h"
#include "shell/vornalyapplication.h"
#include "testrun/ports.h"
#include "testrun/testrun.h"
#include "testscreen/test_u.h"

#include <QDir>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class ScreenFlowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    // The run talks to the program's own test and results screens while they
    // exist, and to nothing once they are gone.
    void theRunTalksToTheProgramsScreens();
    // "Вяртанне" closes and resets the registration; the title has the keyboard again.
    void returningFromTheRegistrationResetsItAndUncoversTheTitle();
    // Esc in the names list brings the title forward and leaves the registration
    // as it was; the next key shows it again with its names list emptied.
    void theTitleInFrontOfAnOpenRegistrationKeepsItsStatusLine();
    // Quitting with a run in progress finishes nothing and writes no file.
    void quittingDuringARunWritesNothing();
    // A key that reaches the title before it has the keyboard (a kiosk
    // session has no window manager to give it at once) opens the
    // registration, as long as no other screen is shown.
    void aKeyOnTheTitleBeforeItHasTheKeyboard();
    // The four screens are child widgets of the program's one window, the
    // title filling it, the others 50 pixels in from its left and top and 49
    // from its right and bottom; the test screen fills it on a screen under
    // 701 pixels.
    void theScreensLieInTheOneWindowAtTheirPlaces_data();
    void theScreensLieInTheOneWindowAtTheirPlaces();

private:
    void openRegistrationAndReadTheList() {
        WaitUntilActive(m_screens->Form0());
        Press(Qt::Key_F5); // a function key opens the registration
        WaitUntilActive(m_screens->kto());
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
    }
    QString status() const { return Widget<QLabel>(m_screens->kto(), "Label5")->text(); }
    int names() const {
        return Widget<QListView>(m_screens->kto(), "ListBox1")->model()->rowCount();
    }

    std::unique_ptr<PinnedRun> m_run;
    std::unique_ptr<ProgramScreens> m_screens;
};

void ScreenFlowTest::init() {
    m_run = std::make_unique<PinnedRun>(MachinePin{.computerName = QStringLiteral("klas-5")});
    QFile list("9b.kl");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Ivanou Ivan\r\nPetrau Piotr\r\n");
    list.close();
    m_screens = std::make_unique<ProgramScreens>();
    m_screens->ShowFirstScreen();
}

void ScreenFlowTest::cleanup() {
    m_screens.reset();
    m_run.reset();
}

void ScreenFlowTest::theRunTalksToTheProgramsScreens() {
    QCOMPARE(&TestScreenView(), static_cast<TestScreenPort*>(m_screens->Test()));
    QCOMPARE(&ResultsView(), static_cast<ResultsPort*>(m_screens->Form1()));
    m_screens.reset();
    QVERIFY(dynamic_cast<TTest*>(&TestScreenView()) == nullptr);
    QVERIFY(dynamic_cast<TForm1*>(&ResultsView()) == nullptr);
}

void ScreenFlowTest::returningFromTheRegistrationResetsItAndUncoversTheTitle() {
    openRegistrationAndReadTheList();
    QCOMPARE(names(), 2);
    QVERIFY(!status().isEmpty());
    Widget<QPushButton>(m_screens->kto(), "BitBtn1")->click();
    QVERIFY(!m_screens->kto()->isVisible());
    WaitUntilActive(m_screens->Form0());
    QVERIFY(status().isEmpty());
    QCOMPARE(names(), 0);
}

void ScreenFlowTest::theTitleInFrontOfAnOpenRegistrationKeepsItsStatusLine() {
    openRegistrationAndReadTheList();
    Press(Qt::Key_Return); // the first entry is chosen
    const QString chosen = status();
    QVERIFY(chosen.startsWith(QStringLiteral("Зроблены выбар: ")));
    Widget<QListView>(m_screens->kto(), "ListBox1")->setFocus();
    Press(Qt::Key_Escape);
    WaitUntilActive(m_screens->Form0());
    QVERIFY(m_screens->kto()->isVisible());
    QCOMPARE(names(), 2); // unchanged behind the title
    Press(Qt::Key_A);
    WaitUntilActive(m_screens->kto());
    QCOMPARE(status(), chosen);
    QCOMPARE(names(), 0);
}

void ScreenFlowTest::quittingDuringARunWritesNothing() {
    openRegistrationAndReadTheList();
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    WaitUntilActive(m_screens->Test());
    QTRY_VERIFY(!TestRun.Finished);
    m_screens->Form0()->ShowTitle(); // a click on the margin: the title is in front
    WaitUntilActive(m_screens->Form0());
    m_screens->Form0()->close(); // a close request of the window system: no box
    QVERIFY(!m_screens->Form0()->isVisible());
    m_screens.reset(); // the program ends; the other screens go without closing
    QVERIFY(!TestRun.Finished);
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{"9b.kl"});
}

void ScreenFlowTest::theScreensLieInTheOneWindowAtTheirPlaces_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("testInset");
    QTest::newRow("1366x768: the test screen inset") << QSize(1366, 768) << true;
    QTest::newRow("1024x701: the test screen inset") << QSize(1024, 701) << true;
    QTest::newRow("1024x700: the test screen whole") << QSize(1024, 700) << false;
    QTest::newRow("800x600: the test screen whole") << QSize(800, 600) << false;
}

void ScreenFlowTest::theScreensLieInTheOneWindowAtTheirPlaces() {
    QFETCH(QSize, size);
    QFETCH(bool, testInset);
    m_screens.reset();
    m_run.reset();
    m_run = std::make_unique<PinnedRun>(MachinePin{.titleBounds = QRect(QPoint(0, 0), size)});
    m_screens = std::make_unique<ProgramScreens>();
    QWidget* window = m_screens->Window();
    QCOMPARE(window->size(), size);
    const QRect inset(50, 50, size.width() - 99, size.height() - 99);
    const QRect whole(QPoint(0, 0), size);
    const std::pair<QWidget*, QRect> places[] = {{m_screens->Form0(), whole},
                                                 {m_screens->kto(), inset},
                                                 {m_screens->Test(), testInset ? inset : whole},
                                                 {m_screens->Form1(), inset}};
    for (const auto& [screen, place] : places) {
        QVERIFY2(!screen->isWindow() && screen->parentWidget() == window,
                 qPrintable(screen->objectName()));
        QCOMPARE(screen->geometry(), place);
    }
}

int main(int argc, char** argv) {
    VornalyApplication app(argc, argv);
    InstallFontSubstitutions();
    ScreenFlowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenflow.moc"

void ScreenFlowTest::aKeyOnTheTitleBeforeItHasTheKeyboard() {
    WaitUntilActive(m_screens->Form0());
    QApplication::setActiveWindow(nullptr); // the keyboard is nobody's yet
    QVERIFY(!m_screens->Window()->isActiveWindow());
    QTest::keyClick(m_screens->Form0(), Qt::Key_Space);
    QTRY_VERIFY(IsScreenInFront(m_screens->kto()));
    // The keyboard, once the window has it, is the registration's.
    QApplication::setActiveWindow(m_screens->Window());
    WaitUntilActive(m_screens->kto());
}
