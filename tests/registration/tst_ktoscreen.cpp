// The registration screen: its texts and looks, the mouse, and class list
// files that cannot be read.
#include "ktofixture.h"
#include "look/fonts.h"
#include "widgetbyname.h"

#include <QFile>
#include <memory>

// Drives the registration screen with simulated mouse clicks and key presses and compares its
// widgets, status line, keyboard focus and recorded error boxes with what a pupil should get. Each
// test has its own workplace, made before it and destroyed after it, and builds the screen as a
// local over that workplace's flow, so the screen goes first. File names are relative to the
// current directory. When a test touches the files matters: a change made before the screen is
// built shows in the file list, while one made after opening leaves the old listing in place.
class TestKtoScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void screenShowsItsTextsAndLooks();
    void mouseClicksChooseFileAndEntry();
    // A file gone since the listing: names list stays empty, no message.
    void unopenableFileLeavesTheNamesListEmpty_data();
    void unopenableFileLeavesTheNamesListEmpty();
    void readFailureShowsTheErrorBoxAndKeepsTheScreen();
    void withoutClassListFilesOnlyGoingBackIsPossible();

private:
    // Null outside a test; remade for each test and each data row, so removed files and recorded
    // error boxes do not carry over.
    std::unique_ptr<KtoWorkplace> m_place;
};

// Runs once, ahead of every init(), so the substitutions are in place before the first screen is
// built.
void TestKtoScreen::initTestCase() {
    InstallFontSubstitutions();
}

void TestKtoScreen::init() {
    m_place = std::make_unique<KtoWorkplace>();
    QVERIFY(m_place->isReady());
}

void TestKtoScreen::cleanup() {
    m_place.reset();
}

void TestKtoScreen::screenShowsItsTextsAndLooks() {
    LoneScreen<Tkto> screen(m_place->flow());
    QCOMPARE(screen.geometry(), QRect(50, 50, 701, 501));
    QVERIFY(screen.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(screen.windowTitle(), QStringLiteral("Знаёмства."));
    const QString help =
        QStringLiteral(
            "Для перамяшчэння паміж палямі выкарыстоўвайце мыш ці клавішу Tab (акорд Shіft+Tab). "
            "Вылучэнне патрэбнага элемента можно рабіць клікам мышкі ці курсорнымі клавішамі. Для "
            "выбару вылучанага элемента выкарыстоўвайце двайны клік мышкай ці клавішу ") +
        "\"Enter\".";
    QCOMPARE(Widget<QLabel>(&screen, "Label6")->text(), help);
    // Looks at the test's own literal: in the five characters "Shіft" index 2 is the letter that
    // looks the same as a Latin i, so retyping the text by eye would fail here.
    QCOMPARE(help.mid(help.indexOf("Sh"), 5).at(2), QChar(0x0456)); // Cyrillic і in Shіft
    QCOMPARE(Widget<QLabel>(&screen, "Label1")->text(), QStringLiteral("Рэгістрацыя вучня"));
    QCOMPARE(Widget<QLabel>(&screen, "Label3")->text(), QStringLiteral("Выбар класа."));
    const KtoWidgets w(screen);
    QCOMPARE(w.namesHeading->text(), QStringLiteral("Спіс выбранага класа."));
    QCOMPARE(w.back->text(), QStringLiteral("&Вяртанне"));
    QCOMPARE(w.next->text(), QStringLiteral("&Далей"));
    QCOMPARE(w.files->toolTip(), QStringLiteral("Выкарыстоўваючы мыш (ці курсорныя клавішы), "
                                                "выдзеліце патрэбны файл."));
    QCOMPARE(w.names->toolTip(), QStringLiteral("Выкарыстоўваючы мыш (ці курсорныя клавішы), "
                                                "выдзеліце патрэбнае прозвішча."));
    QCOMPARE(w.files->palette().color(QPalette::Base), QColor(0, 255, 0));
    // The names list starts disabled, so the colour is read from the Disabled group, the one then
    // in view.
    QCOMPARE(w.names->palette().color(QPalette::Disabled, QPalette::Base), QColor(0, 255, 255));
    QVERIFY(!w.names->isEnabled());
    QVERIFY(!w.next->isEnabled());
    QVERIFY(!w.next->icon().isNull() && !w.back->icon().isNull());
    for (const char* name : {"Label1", "Bevel1", "Label3", "Bevel4", "Label6"})
        QVERIFY2(screen.findChild<QWidget*>(name) != nullptr, name);
    // Two columns: the second starts half-way across the list.
    QCOMPARE(w.names->gridSize().width() * 2 + 2 * w.names->frameWidth(), 406);
}

void TestKtoScreen::mouseClicksChooseFileAndEntry() {
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    QVERIFY(OpenScreen(screen));
    // visualItemRect answers in viewport coordinates, so the clicks go to the viewport and not to
    // the list widget itself.
    const QPoint second = w.files->visualItemRect(w.files->item(1)).center();
    DoubleClick(w.files->viewport(), second);
    QCOMPARE(w.selectedFileText(), QStringLiteral("9b.kl"));
    QCOMPARE(QApplication::focusWidget(), w.names);
    QCOMPARE(w.highlighted(), QStringLiteral("1. Акуленка Віктар"));

    // Model rows count from 0 and the shown numbers from 1: row 1 is the entry "2.".
    const QPoint secondEntry = w.names->visualRect(w.names->model()->index(1, 0)).center();
    DoubleClick(w.names->viewport(), secondEntry);
    QCOMPARE(w.status->text(), QStringLiteral("Зроблены выбар: 9b.kl, 2. Бабровіч Яна."));
    QVERIFY(w.next->isEnabled());

    // A single click on another entry only highlights it and withdraws the choice made before: the
    // status loses its "Зроблены выбар" prefix and the next button is disabled again.
    const QPoint firstEntry = w.names->visualRect(w.names->model()->index(0, 0)).center();
    QTest::mouseClick(w.names->viewport(), Qt::LeftButton, {}, firstEntry);
    QCOMPARE(w.status->text(), QStringLiteral("9b.kl, 1. Акуленка Віктар."));
    QVERIFY(!w.next->isEnabled());

    // Clicking the selected file again reads it afresh.
    QTest::mouseClick(w.files->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 9b.kl, "));
    QVERIFY(w.highlighted().isEmpty());
}

void TestKtoScreen::unopenableFileLeavesTheNamesListEmpty_data() {
    QTest::addColumn<bool>("replacedByDirectory");
    // Each row sets replacedByDirectory: false leaves the name missing, true leaves it present but
    // impossible to open as a file.
    QTest::newRow("deleted after the listing") << false;
    QTest::newRow("a directory in its place") << true;
}

void TestKtoScreen::unopenableFileLeavesTheNamesListEmpty() {
    QFETCH(bool, replacedByDirectory);
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    QVERIFY(OpenScreen(screen));
    // Removed only after the screen has opened; done earlier, the name would not be in the list to
    // select.
    QVERIFY(QFile::remove("9a.kl"));
    if (replacedByDirectory)
        QVERIFY(QDir().mkdir("9a.kl"));
    Press(Qt::Key_Down);
    QCOMPARE(w.selectedFileText(), QStringLiteral("9a.kl"));
    QCOMPARE(w.nameCount(), 0);
    // The list is enabled although it is empty; only its heading stays disabled.
    QVERIFY(w.names->isEnabled());
    QVERIFY(!w.namesHeading->isEnabled());
    QVERIFY(w.status->text().isEmpty());
    QVERIFY(m_place->errorBoxes.isEmpty());
    Press(Qt::Key_Return); // no class list read yet: Enter stays in the file list
    QCOMPARE(QApplication::focusWidget(), w.files);
}

void TestKtoScreen::readFailureShowsTheErrorBoxAndKeepsTheScreen() {
    // Reading this process's memory from address 0 fails with an I/O error.
    if (!QFileInfo::exists("/proc/self/mem") || !QFile::link("/proc/self/mem", "8a.kl"))
        QSKIP("no /proc/self/mem to stand for a failing disk");
    // Built after the link is made, so that 8a.kl is listed; it comes first and one Down selects
    // it. Unlike a missing file, this one fails while being read, which does raise a box.
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    QVERIFY(OpenScreen(screen));
    Press(Qt::Key_Down);
    QCOMPARE(w.selectedFileText(), QStringLiteral("8a.kl"));
    QCOMPARE(m_place->errorBoxes.size(), 1);
    QVERIFY(m_place->errorBoxes.front().startsWith(QStringLiteral("Vornaly|Памылка ўводу-вываду")));
    QVERIFY(m_place->errorBoxes.front().contains(QStringLiteral("8a.kl")));
    QCOMPARE(w.status->text(), QStringLiteral("Выбраны файл: 8a.kl, "));
    Press(Qt::Key_Down); // the screen goes on working
    QCOMPARE(w.nameCount(), 4);
    // Still 1: the next file loads its four names without adding a box.
    QCOMPARE(m_place->errorBoxes.size(), 1);
}

void TestKtoScreen::withoutClassListFilesOnlyGoingBackIsPossible() {
    QVERIFY(QFile::remove("9a.kl") && QFile::remove("9b.kl"));
    LoneScreen<Tkto> screen(m_place->flow());
    const KtoWidgets w(screen);
    QVERIFY(OpenScreen(screen));
    QCOMPARE(w.files->count(), 0);
    // With no files to select, Down and Enter must change nothing.
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    QVERIFY(!w.names->isEnabled());
    QVERIFY(!w.next->isEnabled());
    w.back->click();
    QVERIFY(!screen.isVisible());
}

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestKtoScreen)
#include "tst_ktoscreen.moc"
