// The registration screen driven by the keyboard alone, as most pupils do.
#include "ktofixture.h"
#include "look/fonts.h"

#include <QFile>
#include <memory>

// Each test builds a registration screen on the flow of a KtoWorkplace, presses keys and compares
// focus, lists and status line with what a pupil should see. What leaves the screen is read from
// the workplace: startedWith holds the pupil lines handed to the test, titleShown counts the calls
// for the title screen. init() makes a new workplace for every test and every data row, and
// cleanup() drops it, so neither record carries over. Tests that need a finished choice get it
// from ChooseThirdPupilOf9a; the others open the screen themselves.
class TestKtoKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Down, Enter, Down, Down, Enter, Enter: the pupil line reaches the test.
    void keyboardOnlyRegistrationHandsThePupilLineToTheTest();
    void tabMovesThroughListsAndButtonsInOrder();
    void enterInTheFileListBeforeAnyReadingDoesNothing();
    void arrowKeysReadEachFileInTurn();
    // Closing resets the screen; the title screen in front leaves it as it is.
    void keysAndButtonsLeaveTheScreen_data();
    void keysAndButtonsLeaveTheScreen();
    void comingBackFromTheTitleEmptiesTheNamesListOnly();
    void fileListIsTakenOnceAndClosingResetsTheScreen();

private:
    // Must outlive the screen, which is built on its flow(). The screens are locals of the test
    // functions, so they are gone before cleanup() resets this pointer.
    std::unique_ptr<KtoWorkplace> m_place;
};

// Runs once, before any test builds a screen, so all of them are made with the substitutions in
// place.
void TestKtoKeys::initTestCase() {
    InstallFontSubstitutions();
}

// When the check in here fails, Qt Test skips the test function itself, so no test works on a
// workplace that is not ready.
void TestKtoKeys::init() {
    m_place = std::make_unique<KtoWorkplace>();
    QVERIFY(m_place->isReady());
}

void TestKtoKeys::cleanup() {
    m_place.reset();
}

// Walks the whole path once and checks every stage between, so a break shows at the key that
// caused it.
void TestKtoKeys::keyboardOnlyRegistrationHandsThePupilLineToTheTest() {
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    QVERIFY(OpenScreen(screen));
    QCOMPARE(QApplication::focusWidget(), w.files);

    // With no file chosen yet, the first Down selects the first file instead of stepping past it,
    // and reads its four names at once.
    Press(Qt::Key_Down);
    QCOMPARE(w.selectedFileText(), QStringLiteral("9a.kl"));
    QCOMPARE(w.nameCount(), 4);
    QVERIFY(w.namesHeading->isEnabled());
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9a.kl, "));

    Press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.names);
    QCOMPARE(w.highlighted(), QStringLiteral("1. Іваноў Іван"));
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9a.kl, ")); // not a click

    // Enter has highlighted row 1, so two Downs reach row 3. The status line now names the pupil,
    // but "Далей" stays disabled until Enter confirms the choice.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    QCOMPARE(w.status->text(), QStringLiteral("9a.kl, 3. Пятроў Пётр."));
    QVERIFY(!w.next->isEnabled());

    Press(Qt::Key_Return);
    QCOMPARE(w.status->text(), QStringLiteral("Зроблены выбар: 9a.kl, 3. Пятроў Пётр."));
    QVERIFY(w.next->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.next);

    Press(Qt::Key_Return);
    // The pupil line drops the "3. " from the list entry and the ".kl" from the file name: "3.
    // Пятроў Пётр" in 9a.kl gives "Пятроў Пётр (9a)".
    QCOMPARE(m_place->startedWith, QStringList{QStringLiteral("Пятроў Пётр (9a)")});
    // Starting the test also hides and resets the screen, so the next pupil finds no trace of this
    // choice.
    QVERIFY(!screen.isVisible());
    QVERIFY(w.status->text().isEmpty());
    QVERIFY(!w.namesHeading->isEnabled());
    QVERIFY(!w.next->isEnabled());
    QCOMPARE(w.nameCount(), 0);
    QVERIFY(w.selectedFileText().isEmpty());
}

// The tab ring is files, names, "Далей", "Вяртанне"; disabled widgets drop out of it. It is
// therefore walked twice, before and after a choice has enabled everything.
void TestKtoKeys::tabMovesThroughListsAndButtonsInOrder() {
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    QVERIFY(OpenScreen(screen));
    Press(Qt::Key_Tab); // the names list and "Далей" are still disabled
    QCOMPARE(QApplication::focusWidget(), w.back);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.files);

    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    // The first Enter moved to the names list with its first entry highlighted; this one confirms
    // that entry and moves on to "Далей".
    Press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.next);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.back);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.files);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.names);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.files);
}

// Focus on the file list is not a choice: until an arrow key has selected a file, Enter must
// neither move on nor enable the names list.
void TestKtoKeys::enterInTheFileListBeforeAnyReadingDoesNothing() {
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    QVERIFY(OpenScreen(screen));
    Press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.files);
    QVERIFY(!w.names->isEnabled());
    QVERIFY(w.selectedFileText().isEmpty());
    QVERIFY(screen.isVisible());
}

void TestKtoKeys::arrowKeysReadEachFileInTurn() {
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    QVERIFY(OpenScreen(screen));
    Press(Qt::Key_Down);
    QCOMPARE(w.nameCount(), 4);
    Press(Qt::Key_Down);
    QCOMPARE(w.selectedFileText(), QStringLiteral("9b.kl"));
    // Two names, not six: reading a file replaces the names of the one before.
    QCOMPARE(w.nameCount(), 2);
    QCOMPARE(w.names->model()->index(1, 0).data().toString(), QStringLiteral("2. Бабровіч Яна"));
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9b.kl, "));
    // Going back up reads 9a.kl again, so its four names return.
    Press(Qt::Key_Up);
    QCOMPARE(w.nameCount(), 4);
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9a.kl, "));
}

// Every row starts with the third pupil of 9a.kl already confirmed. The focus column holds object
// names, which the test looks up with findChild; the last three columns are the outcomes expected
// of the key.
void TestKtoKeys::keysAndButtonsLeaveTheScreen_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("showsTitle");
    QTest::addColumn<bool>("startsTest");
    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    QTest::newRow("Esc in the file list closes")
        << "FileListBox1" << int(Qt::Key_Escape) << none << true << false << false;
    QTest::newRow("Esc in the names list shows the title")
        << "ListBox1" << int(Qt::Key_Escape) << none << false << true << false;
    QTest::newRow("Esc on Далей closes")
        << "BitBtn2" << int(Qt::Key_Escape) << none << true << false << false;
    QTest::newRow("Esc on Вяртанне shows the title")
        << "BitBtn1" << int(Qt::Key_Escape) << none << false << true << false;
    QTest::newRow("Enter on Вяртанне closes")
        << "BitBtn1" << int(Qt::Key_Return) << none << true << false << false;
    QTest::newRow("Space on Вяртанне closes")
        << "BitBtn1" << int(Qt::Key_Space) << none << true << false << false;
    // Qt gives a letter key outside Latin-1 the code of its capital letter, here the Cyrillic В,
    // hence a number instead of a Qt::Key name.
    QTest::newRow("Alt+В in the names list closes")
        << "ListBox1" << 0x0412 << alt << true << false << false;
    QTest::newRow("Alt+Д in the names list starts the test")
        << "ListBox1" << 0x0414 << alt << true << false << true;
    QTest::newRow("Space on Далей starts the test")
        << "BitBtn2" << int(Qt::Key_Space) << none << true << false << true;
}

void TestKtoKeys::keysAndButtonsLeaveTheScreen() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    ChooseThirdPupilOf9a(screen);
    const QString chosen = w.status->text();
    // Moves the focus away from where the choice left it, since the same key acts differently per
    // widget: Esc closes from the file list but shows the title from the names list.
    screen.findChild<QWidget*>(focus)->setFocus();
    Press(key, Qt::KeyboardModifiers(modifiers));
    if (modifiers & Qt::AltModifier) // an access key presses its button a moment later
        QTRY_VERIFY(!screen.isVisible());

    QTEST(!screen.isVisible(), "closes");
    QTEST(m_place->titleShown == 1, "showsTitle");
    // Compares the whole list, so a test started twice fails as well as one started with the wrong
    // pupil.
    QTEST(m_place->startedWith == QStringList{QStringLiteral("Пятроў Пётр (9a)")}, "startsTest");
    if (screen.isVisible()) { // in front of it the title screen; it waits unchanged
        QCOMPARE(w.status->text(), chosen);
        QCOMPARE(w.highlighted(), QStringLiteral("3. Пятроў Пётр"));
    } else {
        QVERIFY(w.status->text().isEmpty());
        QCOMPARE(w.nameCount(), 0);
        QVERIFY(!w.next->isEnabled());
    }
}

// After the return the status line and "Далей" still reflect the old choice while both lists have
// lost their selection, so the button has no pupil to hand over.
void TestKtoKeys::comingBackFromTheTitleEmptiesTheNamesListOnly() {
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    ChooseThirdPupilOf9a(screen);
    w.names->setFocus();
    Press(Qt::Key_Escape); // the title screen comes to the front
    QCOMPARE(m_place->titleShown, 1);
    screen.FormActivate(); // a key on the title screen brings it back
    QCOMPARE(w.nameCount(), 0);
    QVERIFY(w.selectedFileText().isEmpty());
    QCOMPARE(w.status->text(), QStringLiteral("Зроблены выбар: 9a.kl, 3. Пятроў Пётр."));
    QVERIFY(w.next->isEnabled());
    w.next->click(); // nothing is highlighted: nothing happens
    QVERIFY(m_place->startedWith.isEmpty());
    QVERIFY(screen.isVisible());
}

void TestKtoKeys::fileListIsTakenOnceAndClosingResetsTheScreen() {
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    QVERIFY(OpenScreen(screen));
    Press(Qt::Key_Down);
    // Written after the first opening: the count of 2 further down shows that reopening does not
    // look at the folder again.
    WriteCp1251Lines("10a.kl", Class9b);
    QVERIFY(screen.close());
    QVERIFY(OpenScreen(screen));
    QCOMPARE(w.files->count(), 2);
    QVERIFY(w.selectedFileText().isEmpty());
    QVERIFY(!w.namesHeading->isEnabled());
    QVERIFY(w.status->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w.files);
    Press(Qt::Key_Down); // the first file again, not the second
    QCOMPARE(w.selectedFileText(), QStringLiteral("9a.kl"));
}

// Creates the QApplication that the screens, focus and key events need.
QTEST_MAIN(TestKtoKeys)
#include "tst_ktokeys.moc"
