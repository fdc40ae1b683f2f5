// The results screen driven as a pupil does, on the offscreen platform.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "cp1251lines.h"
#include "fakescreens.h"
#include "lonescreen.h"
#include "look/fonts.h"
#include "platform/cp1251.h"
#include "platform/recordspool.h"
#include "resultfiles.h"
#include "results/resultslayout.h"
#include "results/resultstexts.h"
#include "results/unit1.h"
#include "runfixture.h"
#include "screeninfront.h"
#include "standinboxes.h"
#include "testrun/protocolfile.h"
#include "testrun/resultsline.h"
#include "widgetbyname.h"

namespace {
// Sends both events straight to the widget with sendEvent(), so its handlers have run by the time
// this returns. The release goes to the same target even when the press has moved the focus or
// hidden the screen.
void PressKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// Builds the rows shared by the two key tests; the test on Button2 does not read typesCharacter.
// Tab carries the text "\t" and is still expected to leave the screen open, so non-empty text
// alone does not decide the third column.
void AddKeyRows(bool withTab) {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typesCharacter");
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
    // Qt has no named constant for Cyrillic letters: the key code is the Unicode value of the
    // capital, 0x42f for "Я", while the text is the small letter typed.
    QTest::newRow("Cyrillic letter") << 0x42f << "я" << true;
    QTest::newRow("digit") << int(Qt::Key_5) << "5" << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << " " << true;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << "\x1b" << true;
    QTest::newRow("arrow down types nothing") << int(Qt::Key_Down) << "" << false;
    QTest::newRow("F5 types nothing") << int(Qt::Key_F5) << "" << false;
    if (withTab)
        QTest::newRow("Tab moves the focus") << int(Qt::Key_Tab) << "\t" << false;
}

// What the screen looked like at the moment a warning came. The handler fills it in because the
// test makes its checks later, when the screen may already have changed.
struct Warning {
    QString text;
    int linesOnScreen;
    bool screenVisible;
};
} // namespace

// Tests build their own TForm1 around m_flow, whose hooks only note their names in m_hooks.
// Comparing that list shows both which steps the screen asked for and in what order.
class ScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the substitutions are in place before a
    // form is built.
    void initTestCase() { InstallFontSubstitutions(); }
    void init();
    void cleanup();

    // Place, size and fonts come from the title screen: 12 pt result text up
    // to 800 pixels wide, 14 pt beyond.
    void screenTakesPlaceAndFontsFromTitle_data();
    void screenTakesPlaceAndFontsFromTitle();
    // Coming up: the protocol in the list, the result on three lines, the
    // test screen hidden, the focus on the invisible Button2.
    void showResultsListsProtocolAndFocusesHiddenButton();
    // A key still pressed from the test lands on Button2 and does nothing.
    void keysOnHiddenButtonDoNothing_data() { AddKeyRows(false); }
    void keysOnHiddenButtonDoNothing();
    // Every key that types a character closes the screen from "Далей".
    void characterKeyOnButton1Closes_data() { AddKeyRows(true); }
    void characterKeyOnButton1Closes();
    // Closing the screen while it is hidden is no end of a run: nothing happens.
    void closingHiddenScreenWritesNothing();
    // Each closing appends one block to "Protokol", empties the list, closes
    // the test screen and brings back the title screen.
    void closingAppendsProtocolBlockAndHandsBackToTitle();
    // A block that "Protokol" does not take is kept on the computer, and the
    // pupil is told so once, after the screen has handed back to the title.
    void protocolFileFaultsStillHandBack_data();
    void protocolFileFaultsStillHandBack();
    // A results line that could not be written is kept and told once, over
    // the screen; once the file takes lines again it gets the kept line
    // first, then the next one.
    void keptResultIsToldOnceAndGoesBeforeTheNext();
    // Without a handler installed the warning is a modal box the pupil answers.
    void warningIsModalBoxThatThePupilAnswers();

private:
    // Lives for one test function or one data row: init() makes it and cleanup() destroys it.
    std::unique_ptr<RunFixture> m_fixture;
    ScreenFlowHooks m_flow;
    // The hooks' names in the order they were called. The test object outlives the single tests,
    // so init() has to empty the list.
    QStringList m_hooks;
};

// Runs before each data row too, not just before each test function. A test that needs other title
// bounds pins them again before it builds its form.
void ScreenTest::init() {
    m_fixture = std::make_unique<RunFixture>();
    m_fixture->machine().pin({.titleBounds = QRect(0, 0, 800, 600)});
    m_hooks.clear();
    m_flow.hideTestScreen = [this] { m_hooks << "hideTestScreen"; };
    m_flow.closeTestScreen = [this] { m_hooks << "closeTestScreen"; };
    m_flow.backToTitle = [this] { m_hooks << "backToTitle"; };
}

void ScreenTest::cleanup() {
    // Destroys the old fixture before init() builds the next. Assigning in init() alone would
    // construct the new one while the old one still exists, and the two would overlap.
    m_fixture.reset();
}

// 800 and 801 stand on either side of the font limit, so a comparison that is off by one fails one
// of the two rows.
void ScreenTest::screenTakesPlaceAndFontsFromTitle_data() {
    QTest::addColumn<QRect>("title");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("800 wide: 12 pt") << QRect(0, 0, 800, 600) << 12;
    QTest::newRow("801 wide: 14 pt") << QRect(0, 0, 801, 600) << 14;
    QTest::newRow("1920x1080: 14 pt") << QRect(0, 0, 1920, 1080) << 14;
}

// The expected places come from ComputeResultsLayout() itself, so this checks that the form
// applies the layout, not that the numbers are right. Those are written out in
// TextsTest::layoutFollowsTitleBounds_data().
void ScreenTest::screenTakesPlaceAndFontsFromTitle() {
    QFETCH(QRect, title);
    QFETCH(int, pointSize);
    // Pinned before the form is built, since the checks below run without a showResults() call
    // that could place the widgets later.
    m_fixture->machine().pin({.titleBounds = title});
    LoneScreen<TForm1> form(m_flow);
    auto* Label2 = Widget<QLabel>(&form, "Label2");
    auto* Label1 = Widget<QLabel>(&form, "Label1");
    auto* Label3 = Widget<QLabel>(&form, "Label3");
    auto* ListBox1 = Widget<QListWidget>(&form, "ListBox1");
    auto* Button1 = Widget<QPushButton>(&form, "Button1");
    auto* Button2 = Widget<QPushButton>(&form, "Button2");
    const ResultsLayout layout = ComputeResultsLayout(title);
    QVERIFY(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(form.windowTitle(), QString("Итог работы"));
    QCOMPARE(form.geometry(), layout.screen);
    QCOMPARE(Label2->geometry(), layout.Label2);
    QCOMPARE(Label1->geometry(), layout.Label1);
    QCOMPARE(Label3->geometry(), layout.Label3);
    QCOMPARE(ListBox1->geometry(), layout.ListBox1);
    QCOMPARE(Button1->geometry(), layout.Button1);
    // One pixel rather than hidden: Qt gives no keyboard focus to a hidden widget, and this button
    // has to hold the focus when the results come up.
    QCOMPARE(Button2->size(), QSize(1, 1));
    QCOMPARE(Label1->font().pointSize(), pointSize);
    QVERIFY(Label1->font().bold());
    QCOMPARE(Label1->palette().color(Label1->foregroundRole()), QColor(Qt::red));
    QCOMPARE(Label2->palette().color(Label2->foregroundRole()), QColor(0, 0, 128));
    QCOMPARE(Label2->text(), QString("Рэзультаты работы з тэсціруючай праграмай"));
    QCOMPARE(Label3->text(), QString("Пратакол апошняй работы"));
    QCOMPARE(Button1->text(), QString("Далей"));
    // pixelSize() gives -1 for a font sized in points, so this also demands that the list's font
    // is set in pixels.
    QCOMPARE(ListBox1->font().pixelSize(), 13);
    QVERIFY(form.findChild<QPushButton*>("Button2"));
}

void ScreenTest::showResultsListsProtocolAndFocusesHiddenButton() {
    LoneScreen<TForm1> form(m_flow);
    auto* ListBox1 = Widget<QListWidget>(&form, "ListBox1");
    auto* Label1 = Widget<QLabel>(&form, "Label1");
    auto* Button2 = Widget<QPushButton>(&form, "Button2");
    // The list box is filled from this global list, so it must be set before showResults().
    ProtocolList = QStringList{SamplePupil, "Заданне 1", "Адказ", "Бал: 2 з 2"};
    form.setResultText(ResultText(SamplePupil, 7));
    form.showResults();
    form.FormActivate(); // as the program's window runs it when the screen comes in front
    // QApplication::focusWidget() answers only for the active window; without this wait the focus
    // check at the end could see null.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(ListBox1->count(), ProtocolList.size());
    for (int i = 0; i < ProtocolList.size(); ++i)
        QCOMPARE(ListBox1->item(i)->text(), ProtocolList[i]);
    QCOMPARE(ListBox1->visualItemRect(ListBox1->item(1)).height(), 16);
    QCOMPARE(Label1->text(), SamplePupil + "\nТэст скончаны!\nВаша адзнака 7");
    QCOMPARE(m_hooks, QStringList{"hideTestScreen"});
    QCOMPARE(QApplication::focusWidget(), Button2);
}

void ScreenTest::keysOnHiddenButtonDoNothing() {
    QFETCH(int, key);
    QFETCH(QString, text);
    LoneScreen<TForm1> form(m_flow);
    form.showResults();
    form.FormActivate();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Makes sure the key really goes to Button2; otherwise the test could pass with the key
    // landing elsewhere.
    QCOMPARE(QApplication::focusWidget(), Widget<QPushButton>(&form, "Button2"));
    PressKey(QApplication::focusWidget(), key, text);
    QVERIFY(form.isVisible());
    // Closing a visible screen writes this file, so its absence shows that no close took place.
    // The name is relative, so the check needs a working directory without a "Protokol" from an
    // earlier row.
    QVERIFY(!QFile::exists("Protokol"));
    QCOMPARE(m_hooks, QStringList{"hideTestScreen"});
}

void ScreenTest::characterKeyOnButton1Closes() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, typesCharacter);
    LoneScreen<TForm1> form(m_flow);
    auto* Button1 = Widget<QPushButton>(&form, "Button1");
    form.showResults();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Set after the window is active, so that activation cannot move the focus away again before
    // the key is sent.
    Button1->setFocus();
    PressKey(Button1, key, text);
    QCOMPARE(form.isVisible(), !typesCharacter);
    // The file must appear exactly when the screen closes: a key that types nothing leaves both
    // the screen and the disk as they were.
    QCOMPARE(QFile::exists("Protokol"), typesCharacter);
    // Tab keeps its usual Qt meaning on Button1 and moves the focus on to Button2.
    if (key == Qt::Key_Tab)
        QCOMPARE(QApplication::focusWidget(), Widget<QPushButton>(&form, "Button2"));
}

void ScreenTest::closingHiddenScreenWritesNothing() {
    LoneScreen<TForm1> form(m_flow);
    ProtocolList = QStringList{"Заданне 1"};
    // Qt sends a close event even to a widget that is not visible, so the form itself has to tell
    // this case from the end of a run.
    form.close();
    QVERIFY(!QFile::exists("Protokol"));
    QCOMPARE(ProtocolList, QStringList{"Заданне 1"});
    QVERIFY(m_hooks.isEmpty());
}

void ScreenTest::closingAppendsProtocolBlockAndHandsBackToTitle() {
    LoneScreen<TForm1> form(m_flow);
    auto* ListBox1 = Widget<QListWidget>(&form, "ListBox1");
    FakeTestScreen testScreen;
    BindTestScreen(&testScreen);
    testScreen.earlyFinishAnswer = true;
    const QByteArray fixture = ReadFixture("protokol_two_runs.txt");
    // The first separator opens the file with no CR LF before it, so the search finds the line end
    // just before the second block. Adding 2 keeps that CR LF in the first block.
    const QByteArray firstBlock = fixture.left(fixture.indexOf("\r\n-----") + 2);

    // Finished early right after it began: three lines after the separator.
    testScreen.status = SamplePupil;
    StartRun();
    for (int tick = 0; tick < 3; ++tick)
        Timer1Timer();
    AskEarlyFinish();
    QVERIFY(form.isVisible());
    // The list shows two lines, while the block has three after its separator: closing adds a line
    // with a single space.
    QCOMPARE(ListBox1->count(), 2);
    QTest::mouseClick(Widget<QPushButton>(&form, "Button1"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QCOMPARE(ReadFileBytes("Protokol"), firstBlock);
    QCOMPARE(m_hooks, (QStringList{"hideTestScreen", "closeTestScreen", "backToTitle"}));
    QVERIFY(ProtocolList.isEmpty());
    QCOMPARE(ListBox1->count(), 0);

    // The next run's block goes below, with its lines as they stand.
    BeginRun(17, 0);
    // Replaces what BeginRun() left in the list. Score 17 is not a boundary score, so no coin is
    // tossed and the mark is 9 whatever the seed.
    ProtocolList =
        QStringList{SamplePupil, "Заданне 1", "Пытанне", "Адказ", "Адказ 1", "Бал: 2 з 2"};
    FinishRun();
    // Six lines were set above and seven are shown, because finishing the run adds one of its own.
    QCOMPARE(ListBox1->count(), 7);
    form.close();
    // testScreen is a local object, so it is unbound before it goes out of scope.
    BindTestScreen(nullptr);
    // Comparing the whole file shows that the second close appended its block and left the first
    // one byte for byte as it was.
    QCOMPARE(ReadFileBytes("Protokol"), fixture);
}

void ScreenTest::protocolFileFaultsStillHandBack_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("Protokol on a full disk") << true;
    QTest::newRow("working directory removed") << false;
}

// Two ways for the write to fail: /dev/full can be opened but refuses data with "no space left",
// and in a removed working directory the relative name "Protokol" cannot be created at all.
void ScreenTest::protocolFileFaultsStillHandBack() {
    QFETCH(bool, fullDisk);
    QTemporaryDir scratch;
    QVERIFY(QDir::setCurrent(scratch.path()));
    if (fullDisk && !LinkToFullDevice("Protokol"))
        QSKIP("no /dev/full on this machine");
#ifdef Q_OS_WIN
    if (!fullDisk)
        QSKIP("Windows keeps a folder that a program works in");
#endif
    // Removed while it is still the current directory, which Unix systems allow. The form is built
    // after this, so it works in the missing folder from the start.
    if (!fullDisk)
        QVERIFY(scratch.remove());

    LoneScreen<TForm1> form(m_flow);
    auto* ListBox1 = Widget<QListWidget>(&form, "ListBox1");
    QList<Warning> warnings;
    StandInBoxes boxes;
    boxes.onWarn = [&](QWidget*, const QString&, const QString& text) {
        warnings.append({text, ListBox1->count(), form.isVisible()});
    };
    ProtocolList = QStringList{SamplePupil, "Заданне 1"};
    form.showResults();
    form.close();
    QVERIFY(warnings.isEmpty()); // the screens never wait for it
    // Turns the event loop until the warning arrives; close() itself has returned without it.
    QTRY_COMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].text, ResultsTexts::ProtocolKeptNotice());
    QVERIFY(!warnings[0].screenVisible);
    const QList<RecordSpool::Entry> kept = RecordSpool(m_fixture->spoolPath()).entries();
    QCOMPARE(kept.size(), 1);
    // The spool keeps the complete block as it would have stood in the file: separator, both lines
    // and the closing " ", encoded in CP1251.
    QCOMPARE(kept[0].block, Cp1251Lines({ProtocolSeparator, SamplePupil, "Заданне 1", " "}));
    QVERIFY(ProtocolList.isEmpty());
    QCOMPARE(ListBox1->count(), 0);
    QVERIFY(!form.isVisible());
    // The same three steps in the same order as after a successful write.
    QCOMPARE(m_hooks, (QStringList{"hideTestScreen", "closeTestScreen", "backToTitle"}));
}

void ScreenTest::keptResultIsToldOnceAndGoesBeforeTheNext() {
    // The results file carries the computer's name, so the link under SampleHost makes the results
    // line fail while "Protokol" can still be written.
    if (!LinkToFullDevice(SampleHost))
        QSKIP("no /dev/full on this machine");
    LoneScreen<TForm1> form(m_flow);
    FakeTestScreen testScreen;
    BindTestScreen(&testScreen);
    QList<Warning> warnings;
    StandInBoxes boxes;
    boxes.onWarn = [&](QWidget*, const QString&, const QString& text) {
        warnings.append({text, Widget<QListWidget>(&form, "ListBox1")->count(), form.isVisible()});
    };
    BeginRun(8, 20);
    FinishRun();
    // Waited for before form.close(), because this warning has to come while the results are still
    // on the screen, unlike the one for the protocol.
    QTRY_COMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].text, ResultsTexts::ResultKeptNotice());
    QVERIFY(warnings[0].screenVisible);
    QVERIFY(TestRun.Finished);
    form.close();

    // Takes away the link to the full device, so the next write can create an ordinary file under
    // the same name.
    QVERIFY(QFile::remove(SampleHost));
    BeginRun(9, 30);
    FinishRun();
    form.close();
    BindTestScreen(nullptr);
    // Polled, since the lines may reach the file after close() has returned. Two line ends mean
    // the kept line and the new one have both arrived.
    QTRY_COMPARE(ReadFileBytes(SampleHost).count("\r\n"), 2);
    const QStringList lines = FromCp1251(ReadFileBytes(SampleHost)).split("\r\n");
    // The order is the point: score 8 was kept first and must come before 9. The 20 is not
    // BeginRun()'s second argument, for the second run passes 30 and its line still says "з 20".
    QVERIFY2(lines[0].contains(QStringLiteral("бал:8 з 20")) &&
                 lines[1].contains(QStringLiteral("бал:9 з 20")),
             qPrintable(lines.join(u'|')));
    QTest::qWait(50); // room for a box that should not come
    // Counts from the start of the test, so the one warning is that of the first run and the
    // second has added none.
    QCOMPARE(warnings.size(), 1);
    QTRY_VERIFY(RecordSpool(m_fixture->spoolPath()).entries().isEmpty());
}

void ScreenTest::warningIsModalBoxThatThePupilAnswers() {
    if (!LinkToFullDevice("Protokol"))
        QSKIP("no /dev/full on this machine");
    LoneScreen<TForm1> form(m_flow);
    form.showResults();
    QString boxText;
    QTimer answer;
    // A modal box runs its own event loop and holds up the code that opened it, so the answer has
    // to come from a timer that ticks inside that loop. Ticks that find no box do nothing.
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* box = OpenBox()) {
            // Read before the click, as the box may be gone once it is answered.
            boxText = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    // Started before close(), so the timer is already running whenever the box opens.
    answer.start(20);
    form.close();
    QTRY_COMPARE(boxText, ResultsTexts::ProtocolKeptNotice());
    answer.stop();
    QVERIFY(!form.isVisible());
    QCOMPARE(m_hooks.last(), QString("backToTitle"));
}

// Builds a QApplication, which widgets need.
QTEST_MAIN(ScreenTest)
#include "tst_resultsscreen.moc"
