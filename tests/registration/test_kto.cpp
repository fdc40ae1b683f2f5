// The registration screen driven as a pupil drives it: keys and mouse on
// class list files written into a temporary working directory.
#include "classfixtures.h"
#include "platform/fonts.h"
#include "registration/kto_u.h"
#include "shell/screenflow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Position and size matter: several tests choose the third name of this list, and four names
// against two in Class9b show which file the names list holds.
const QStringList Class9a{"Іваноў Іван", "Сідарава Ганна", "Пятроў Пётр", "Шульга Алеся"};
const QStringList Class9b{"Акуленка Віктар", "Бабровіч Яна"};

// The screen's widgets, found by their design names.
struct KtoWidgets {
    // Looks each widget up once. A name that is not found gives a null pointer, so a renamed
    // widget breaks the tests at its first use. The widgets belong to the screen, which must
    // outlive this struct.
    explicit KtoWidgets(const Tkto& screen)
        : files(screen.findChild<QListWidget*>("FileListBox1")),
          names(screen.findChild<QListView*>("ListBox1")),
          namesHeading(screen.findChild<QLabel*>("Label4")),
          status(screen.findChild<QLabel*>("Label5")),
          back(screen.findChild<QPushButton*>("BitBtn1")),
          next(screen.findChild<QPushButton*>("BitBtn2")) {}
    QListWidget* files;
    QListView* names;
    QLabel* namesHeading;
    QLabel* status;
    QPushButton* back;
    QPushButton* next;

    int nameCount() const { return names->model()->rowCount(); }
    // Empty when nothing is highlighted and also when several entries are, so a comparison with
    // one entry's text holds only for a single highlight.
    QString highlighted() const {
        const QModelIndexList selected = names->selectionModel()->selectedIndexes();
        return selected.size() == 1 ? selected.front().data().toString() : QString();
    }
    QString selectedFile() const {
        const QList<QListWidgetItem*> selected = files->selectedItems();
        return selected.size() == 1 ? selected.front()->text() : QString();
    }
};

// A key as the pupil presses it: into whatever has the keyboard.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The target is looked up anew for each key, because the key before may have moved the focus.
    // If nothing has the focus, QVERIFY records the failure and leaves only this helper; the
    // calling test runs on.
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    if (key < 0x80) {
        QTest::keyClick(target, Qt::Key(key), modifiers);
    } else { // a Cyrillic letter key: QTest knows no text for it
        // For 0x0412 (В) the event carries the text "в", as a key pressed without Shift gives it.
        const QString text = QString(QChar(key)).toLower();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, modifiers);
    }
}

// A double click as the window system delivers it: press, release, press,
// double click, release (QTest's own sends the double click event alone).
void DoubleClick(QWidget* viewport, QPoint at) {
    // The first click lets the list select the item before the double click arrives, so the
    // handling of both is tested in the order a pupil causes it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

} // namespace

// Each test builds its own Tkto and drives it by keys or mouse. What the screen hands to the rest
// of the program is caught by hooks set in init and collected in the members below.
class TestKto : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Down, Enter, Down, Down, Enter, Enter: the pupil line reaches the test.
    void keyboardOnlyRegistrationHandsThePupilLineToTheTest();
    void screenShowsItsTextsAndLooks();
    void tabMovesThroughListsAndButtonsInOrder();
    void enterInTheFileListBeforeAnyReadingDoesNothing();
    void arrowKeysReadEachFileInTurn();
    // Closing resets the screen; the title screen in front leaves it as it is.
    void keysAndButtonsLeaveTheScreen_data();
    void keysAndButtonsLeaveTheScreen();
    void mouseClicksChooseFileAndEntry();
    // A file gone since the listing: names list stays empty, no message.
    void unopenableFileLeavesTheNamesListEmpty_data();
    void unopenableFileLeavesTheNamesListEmpty();
    void readFailureShowsTheErrorBoxAndKeepsTheScreen();
    void comingBackFromTheTitleEmptiesTheNamesListOnly();
    void withoutClassListFilesOnlyGoingBackIsPossible();
    void fileListIsTakenOnceAndClosingResetsTheScreen();

private:
    bool Open(Tkto& screen);
    void ChooseThirdPupilOf9a(Tkto& screen);

    // The error box in force before the tests, put back after each of them.
    Tkto::ErrorBox m_standardErrorBox;
    // Held by pointer so that every test and every data row gets a fresh directory, deleted again
    // in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDirectory;
    // Each pupil line handed to startTest, in order; empty means that no test was started.
    QStringList m_startedWith;
    int m_titleShown = 0;
    // One "caption|text" per error box asked for.
    QStringList m_errorBoxes;
};

// Runs once, before any screen exists, so that fonts and title bounds are in place for all of
// them. The error box is copied here because init replaces it before each test.
void TestKto::initTestCase() {
    InstallFontSubstitutions();
    SetTitleBounds(QRect(0, 0, 800, 600));
    m_standardErrorBox = Tkto::ReadErrorBox();
}

void TestKto::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousDirectory = QDir::currentPath();
    // Must come before the files are written: their names are relative and would otherwise land in
    // the directory the test program was started from.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    WriteClassList("9a.kl", Class9a);
    WriteClassList("9b.kl", Class9b);
    m_startedWith.clear();
    m_titleShown = 0;
    m_errorBoxes.clear();
    // The hooks only take notes, so no test or title screen opens. They hold this object's
    // address, which is why cleanup has to take them down.
    ScreenFlow().startTest = [this](const QString& line) { m_startedWith.append(line); };
    ScreenFlow().showTitle = [this] { ++m_titleShown; };
    // ReadErrorBox() gives access to the box function itself, so assigning to it replaces the box
    // for every screen. Nothing opens and nothing has to be clicked away.
    Tkto::ReadErrorBox() = [this](QWidget*, const QString& caption, const QString& text) {
        m_errorBoxes.append(caption + u'|' + text);
    };
}

void TestKto::cleanup() {
    ScreenFlow() = ScreenFlowHooks{};
    Tkto::ReadErrorBox() = m_standardErrorBox;
    // The process leaves the temporary directory before it is deleted; some systems refuse to
    // remove a directory that is in use.
    QVERIFY(QDir::setCurrent(m_previousDirectory));
    m_dir.reset();
}

// Shows the screen and calls FormActivate itself. Then it waits for the window to become active,
// since until then no widget of it counts as focus widget and Press would have no target. Returns
// false if the wait runs out.
bool TestKto::Open(Tkto& screen) {
    screen.show();
    screen.FormActivate();
    return QTest::qWaitForWindowActive(&screen);
}

// Brings an opened screen to the state after a choice: 9a.kl read, "3. Пятроў Пётр" chosen,
// "Далей" enabled and holding the focus. Enter in the file list highlights entry 1, so two presses
// of Down reach entry 3. It relies on no file being selected at the start.
void TestKto::ChooseThirdPupilOf9a(Tkto& screen) {
    QVERIFY(Open(screen));
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
}

void TestKto::keyboardOnlyRegistrationHandsThePupilLineToTheTest() {
    Tkto screen;
    const KtoWidgets w(screen);
    QVERIFY(Open(screen));
    QCOMPARE(QApplication::focusWidget(), w.files);

    // With nothing selected, Down goes to the first file and reads it at once: the four names are
    // there before Enter is pressed.
    Press(Qt::Key_Down);
    QCOMPARE(w.selectedFile(), QStringLiteral("9a.kl"));
    QCOMPARE(w.nameCount(), 4);
    QVERIFY(w.namesHeading->isEnabled());
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9a.kl, "));

    Press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.names);
    QCOMPARE(w.highlighted(), QStringLiteral("1. Іваноў Іван"));
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9a.kl, ")); // not a click

    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    // The status line joins the file text "9a.kl, ", the entry "3. Пятроў Пётр" and a full stop.
    // Highlighting alone is not yet a choice, so "Далей" stays disabled.
    QCOMPARE(w.status->text(), QStringLiteral("9a.kl, 3. Пятроў Пётр."));
    QVERIFY(!w.next->isEnabled());

    // Enter turns the highlight into the choice: the status gets its prefix, "Далей" is enabled
    // and takes the focus, and so the next Enter presses it.
    Press(Qt::Key_Return);
    QCOMPARE(w.status->text(), QStringLiteral("Зроблены выбар: 9a.kl, 3. Пятроў Пётр."));
    QVERIFY(w.next->isEnabled());
    QCOMPARE(QApplication::focusWidget(), w.next);

    Press(Qt::Key_Return);
    // The entry loses its "3. " and the file its ".kl"; the class goes in brackets behind the
    // name.
    QCOMPARE(m_startedWith, QStringList{QStringLiteral("Пятроў Пётр (9a)")});
    QVERIFY(!screen.isVisible());
    // The widgets outlive the closing of the screen, so the reset can be read from them: no
    // status, no names, no selected file, heading and "Далей" disabled.
    QVERIFY(w.status->text().isEmpty());
    QVERIFY(!w.namesHeading->isEnabled());
    QVERIFY(!w.next->isEnabled());
    QCOMPARE(w.nameCount(), 0);
    QVERIFY(w.selectedFile().isEmpty());
}

void TestKto::screenShowsItsTextsAndLooks() {
    Tkto screen;
    QCOMPARE(screen.geometry(), QRect(50, 50, 701, 501));
    QVERIFY(screen.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(screen.windowTitle(), QStringLiteral("Знаёмства."));
    const QString help =
        QStringLiteral(
            "Для перамяшчэння паміж палямі выкарыстоўвайце мыш ці клавішу Tab (акорд Shіft+Tab). "
            "Вылучэнне патрэбнага элемента можно рабіць клікам мышкі ці курсорнымі клавішамі. Для "
            "выбару вылучанага элемента выкарыстоўвайце двайны клік мышкай ці клавішу ") +
        "\"Enter\".";
    QCOMPARE(screen.findChild<QLabel*>("Label6")->text(), help);
    // Finds "Sh" in the help text and looks at the character after it, which looks like a Latin i
    // on the screen but must be U+0456.
    QCOMPARE(help.mid(help.indexOf("Sh"), 5).at(2), QChar(0x0456)); // Cyrillic і in Shіft
    QCOMPARE(screen.findChild<QLabel*>("Label1")->text(), QStringLiteral("Рэгістрацыя вучня"));
    QCOMPARE(screen.findChild<QLabel*>("Label3")->text(), QStringLiteral("Выбар класа."));
    const KtoWidgets w(screen);
    QCOMPARE(w.namesHeading->text(), QStringLiteral("Спіс выбранага класа."));
    QCOMPARE(w.back->text(), QStringLiteral("&Вяртанне"));
    QCOMPARE(w.next->text(), QStringLiteral("&Далей"));
    QCOMPARE(w.files->toolTip(), QStringLiteral("Выкарыстоўваючы мыш (ці курсорныя клавішы), "
                                                "выдзеліце патрэбны файл."));
    QCOMPARE(w.names->toolTip(), QStringLiteral("Выкарыстоўваючы мыш (ці курсорныя клавішы), "
                                                "выдзеліце патрэбнае прозвішча."));
    QCOMPARE(w.files->palette().color(QPalette::Base), QColor(0, 255, 0));
    // The names list starts disabled and is then painted from the Disabled colours, so the test
    // asks for that group.
    QCOMPARE(w.names->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 255));
    QVERIFY(!w.names->isEnabled());
    QVERIFY(!w.next->isEnabled());
    QVERIFY(!w.next->icon().isNull() && !w.back->icon().isNull());
    // These are only checked for being there; the name is passed as the message to show which one
    // is absent.
    for (const char* name : {"Label1", "Bevel1", "Label3", "Bevel4", "Label6"})
        QVERIFY2(screen.findChild<QWidget*>(name) != nullptr, name);
    // Two columns: the second starts half-way across the list.
    QCOMPARE(w.names->gridSize().width() * 2 + 2 * w.names->frameWidth(), 406);
}

void TestKto::tabMovesThroughListsAndButtonsInOrder() {
    Tkto screen;
    const KtoWidgets w(screen);
    QVERIFY(Open(screen));
    Press(Qt::Key_Tab); // the names list and "Далей" are still disabled
    QCOMPARE(QApplication::focusWidget(), w.back);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.files);

    // Down reads 9a.kl, the first Enter goes to the names list, and the second chooses entry 1.
    // From here all four widgets are enabled, and the full circle is files, names, "Далей",
    // "Вяртанне".
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.next);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.back);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.files);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.names);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, so a plain Tab with Shift would not
    // be the same event.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.files);
}

void TestKto::enterInTheFileListBeforeAnyReadingDoesNothing() {
    Tkto screen;
    const KtoWidgets w(screen);
    QVERIFY(Open(screen));
    // No file has been selected, so there is no list of names to move to: focus, names list and
    // selection must stay as they were.
    Press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.files);
    QVERIFY(!w.names->isEnabled());
    QVERIFY(w.selectedFile().isEmpty());
    QVERIFY(screen.isVisible());
}

void TestKto::arrowKeysReadEachFileInTurn() {
    Tkto screen;
    const KtoWidgets w(screen);
    QVERIFY(Open(screen));
    Press(Qt::Key_Down);
    QCOMPARE(w.nameCount(), 4);
    Press(Qt::Key_Down);
    QCOMPARE(w.selectedFile(), QStringLiteral("9b.kl"));
    // The second file replaces the names of the first: 2 entries, not 6, and the numbering starts
    // at 1 again.
    QCOMPARE(w.nameCount(), 2);
    QCOMPARE(w.names->model()->index(1, 0).data().toString(), QStringLiteral("2. Бабровіч Яна"));
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9b.kl, "));
    // Going back up reads 9a.kl once more and restores both its names and its status text.
    Press(Qt::Key_Up);
    QCOMPARE(w.nameCount(), 4);
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9a.kl, "));
}

// Each row gives the widget that holds the focus, the key, and three outcomes, checked separately:
// the screen closes, the title is shown, the test starts.
void TestKto::keysAndButtonsLeaveTheScreen_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("showsTitle");
    QTest::addColumn<bool>("startsTest");
    // The table keeps keys and modifiers as plain int; the test turns them back into Qt's types.
    const int none = Qt::NoModifier;
    const int alt = Qt::AltModifier;
    // What Esc does depends on the focus: from the file list and "Далей" it closes the screen,
    // from the names list and "Вяртанне" it calls up the title and leaves the screen open.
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
    // 0x0412 is В, the letter marked with & in "&Вяртанне". The access key works while another
    // widget has the focus.
    QTest::newRow("Alt+В in the names list closes")
        << "ListBox1" << 0x0412 << alt << true << false << false;
    // 0x0414 is Д from "&Далей". Starting the test also closes the screen, hence two outcomes are
    // true.
    QTest::newRow("Alt+Д in the names list starts the test")
        << "ListBox1" << 0x0414 << alt << true << false << true;
    QTest::newRow("Space on Далей starts the test")
        << "BitBtn2" << int(Qt::Key_Space) << none << true << false << true;
}

void TestKto::keysAndButtonsLeaveTheScreen() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Tkto screen;
    const KtoWidgets w(screen);
    // Every row starts with a pupil chosen, because the names list and "Далей" can take the focus
    // only when they are enabled.
    ChooseThirdPupilOf9a(screen);
    const QString chosen = w.status->text();
    screen.findChild<QWidget*>(focus)->setFocus();
    Press(key, Qt::KeyboardModifiers(modifiers));
    if (modifiers & Qt::AltModifier) // an access key presses its button a moment later
        QTRY_VERIFY(!screen.isVisible());

    QTEST(!screen.isVisible(), "closes");
    QTEST(m_titleShown == 1, "showsTitle");
    // The whole list is compared, so in rows that expect a start a second start would fail too, as
    // would a wrong pupil line.
    QTEST(m_startedWith == QStringList{QStringLiteral("Пятроў Пётр (9a)")}, "startsTest");
    if (screen.isVisible()) { // in front of it the title screen; it waits unchanged
        QCOMPARE(w.status->text(), chosen);
        QCOMPARE(w.highlighted(), QStringLiteral("3. Пятроў Пётр"));
    } else {
        QVERIFY(w.status->text().isEmpty());
        QCOMPARE(w.nameCount(), 0);
        QVERIFY(!w.next->isEnabled());
    }
}

void TestKto::mouseClicksChooseFileAndEntry() {
    Tkto screen;
    const KtoWidgets w(screen);
    QVERIFY(Open(screen));
    // Item rectangles are given in the coordinates of the list's viewport, so the mouse events
    // must go to the viewport and not to the list.
    const QPoint second = w.files->visualItemRect(w.files->item(1)).center();
    DoubleClick(w.files->viewport(), second);
    QCOMPARE(w.selectedFile(), QStringLiteral("9b.kl"));
    QCOMPARE(QApplication::focusWidget(), w.names);
    QCOMPARE(w.highlighted(), QStringLiteral("1. Акуленка Віктар"));

    const QPoint secondEntry = w.names->visualRect(w.names->model()->index(1, 0)).center();
    DoubleClick(w.names->viewport(), secondEntry);
    QCOMPARE(w.status->text(), QStringLiteral("Зроблены выбар: 9b.kl, 2. Бабровіч Яна."));
    QVERIFY(w.next->isEnabled());

    const QPoint firstEntry = w.names->visualRect(w.names->model()->index(0, 0)).center();
    // A single click after a choice takes the choice back: the status loses its prefix and "Далей"
    // is disabled until an entry is chosen again.
    QTest::mouseClick(w.names->viewport(), Qt::LeftButton, {}, firstEntry);
    QCOMPARE(w.status->text(), QStringLiteral("9b.kl, 1. Акуленка Віктар."));
    QVERIFY(!w.next->isEnabled());

    // Clicking the selected file again reads it afresh.
    QTest::mouseClick(w.files->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9b.kl, "));
    // The fresh reading leaves no entry highlighted, unlike the double click, which went on to the
    // first one.
    QVERIFY(w.highlighted().isEmpty());
}

void TestKto::unopenableFileLeavesTheNamesListEmpty_data() {
    QTest::addColumn<bool>("replacedByDirectory");
    QTest::newRow("deleted after the listing") << false;
    QTest::newRow("a directory in its place") << true;
}

void TestKto::unopenableFileLeavesTheNamesListEmpty() {
    QFETCH(bool, replacedByDirectory);
    Tkto screen;
    const KtoWidgets w(screen);
    QVERIFY(Open(screen));
    // Removed only after Open, when the screen has already taken its file list, so 9a.kl can still
    // be selected.
    QVERIFY(QFile::remove("9a.kl"));
    if (replacedByDirectory)
        QVERIFY(QDir().mkdir("9a.kl"));
    Press(Qt::Key_Down);
    QCOMPARE(w.selectedFile(), QStringLiteral("9a.kl"));
    QCOMPARE(w.nameCount(), 0);
    // The failed opening shows in the heading, which stays disabled, and in the empty status; the
    // names list itself is enabled, with no entries.
    QVERIFY(w.names->isEnabled());
    QVERIFY(!w.namesHeading->isEnabled());
    QVERIFY(w.status->text().isEmpty());
    QVERIFY(m_errorBoxes.isEmpty());
    Press(Qt::Key_Return); // no class list read yet: Enter stays in the file list
    QCOMPARE(QApplication::focusWidget(), w.files);
}

void TestKto::readFailureShowsTheErrorBoxAndKeepsTheScreen() {
    // Reading this process's memory from address 0 fails with an I/O error.
    if (!QFile::link("/proc/self/mem", "8a.kl"))
        QSKIP("no /proc/self/mem to stand for a failing disk");
    // The link has to exist before the screen takes its file list. 8a.kl sorts before 9a.kl, so
    // the first Down lands on it.
    Tkto screen;
    const KtoWidgets w(screen);
    QVERIFY(Open(screen));
    Press(Qt::Key_Down);
    QCOMPARE(w.selectedFile(), QStringLiteral("8a.kl"));
    QCOMPARE(m_errorBoxes.size(), 1);
    QVERIFY(m_errorBoxes.front().startsWith(QStringLiteral("Vornaly|Памылка ўводу-вываду")));
    QVERIFY(m_errorBoxes.front().contains(QStringLiteral("8a.kl")));
    // Unlike a file that cannot be opened, one that fails while being read still appears in the
    // status line.
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 8a.kl, "));
    Press(Qt::Key_Down); // the screen goes on working
    QCOMPARE(w.nameCount(), 4);
    QCOMPARE(m_errorBoxes.size(), 1);
}

void TestKto::comingBackFromTheTitleEmptiesTheNamesListOnly() {
    Tkto screen;
    const KtoWidgets w(screen);
    ChooseThirdPupilOf9a(screen);
    Press(Qt::Key_Escape); // Esc on "Далей" would close; give the names list the keyboard
    QVERIFY(!screen.isVisible());

    // The same screen object is opened a second time. The key sequence works again from its start
    // because closing has cleared the selection.
    ChooseThirdPupilOf9a(screen);
    w.names->setFocus();
    Press(Qt::Key_Escape);
    QCOMPARE(m_titleShown, 1);
    screen.FormActivate(); // a key on the title screen brings it back
    // Names and file selection are gone, but the status line and the enabled "Далей" still show
    // the earlier choice, since the screen was never closed.
    QCOMPARE(w.nameCount(), 0);
    QVERIFY(w.selectedFile().isEmpty());
    QCOMPARE(w.status->text(), QStringLiteral("Зроблены выбар: 9a.kl, 3. Пятроў Пётр."));
    QVERIFY(w.next->isEnabled());
    w.next->click(); // nothing is highlighted: nothing happens
    QVERIFY(m_startedWith.isEmpty());
    QVERIFY(screen.isVisible());
}

void TestKto::withoutClassListFilesOnlyGoingBackIsPossible() {
    QVERIFY(QFile::remove("9a.kl") && QFile::remove("9b.kl"));
    Tkto screen;
    const KtoWidgets w(screen);
    QVERIFY(Open(screen));
    QCOMPARE(w.files->count(), 0);
    // With an empty file list Down has nothing to select and Enter nothing to open, so the other
    // list and "Далей" stay disabled.
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QVERIFY(!w.names->isEnabled());
    QVERIFY(!w.next->isEnabled());
    w.back->click();
    QVERIFY(!screen.isVisible());
}

void TestKto::fileListIsTakenOnceAndClosingResetsTheScreen() {
    Tkto screen;
    const KtoWidgets w(screen);
    QVERIFY(Open(screen));
    Press(Qt::Key_Down);
    // 10a.kl sorts before 9a.kl, so a new listing would show three files with this one on top. The
    // count of 2 and the first Down on 9a.kl rule that out.
    WriteClassList("10a.kl", Class9b);
    QVERIFY(screen.close());
    QVERIFY(Open(screen));
    QCOMPARE(w.files->count(), 2);
    QVERIFY(w.selectedFile().isEmpty());
    QVERIFY(!w.namesHeading->isEnabled());
    QVERIFY(w.status->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w.files);
    Press(Qt::Key_Down); // the first file again, not the second
    QCOMPARE(w.selectedFile(), QStringLiteral("9a.kl"));
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestKto)
#include "test_kto.moc"
