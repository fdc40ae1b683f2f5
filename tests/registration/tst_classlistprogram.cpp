// Class lists as classroom folders hold them, read by the whole program and
// chosen with the keys a pupil presses: names copied raw from a Windows stick,
// lists saved in UTF-8 or UTF-16, and the movement keys of both lists.
#include "../reliability/programfixture.h"
#include "../reliability/pupilsteps.h"
#include "classfixtures.h"
#include "widgetbyname.h"

#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>

namespace {

const QStringList Pupils{"Іваноў Іван", "Пятроў Пётр", "Шульга Алеся"};

QByteArray Lines(const QStringList& names) {
    return names.join(QStringLiteral("\r\n")).append(QStringLiteral("\r\n")).toUtf8();
}

QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xff);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// The working folder: one list per way a school's files come, sorted as the
// file list shows them.
void WriteClassroomFolder(const QDir& dir) {
    const QByteArray folder = QFile::encodeName(dir.path()) + '/';
    const QString text = QString::fromUtf8(Lines(Pupils));
    WriteBytesByName(folder + "10 \xC1.kl", ToCp1251(text));            // "10 Б.kl"
    WriteBytesByName(folder + "9 \xC3.kl", ToCp1251(text));             // "9 Г.kl"
    WriteBytesByName(folder + "9a.kl", "\xEF\xBB\xBF" + text.toUtf8()); // UTF-8 with a mark
    WriteBytesByName(folder + "9b.kl", text.toUtf8());                  // UTF-8 without
    WriteBytesByName(folder + "9e.kl", Utf16(text, false));
    WriteBytesByName(folder + "9v.kl", Utf16(text, true));
}

// Thirty lists of 150 pupils: both lists longer than a page.
void WriteLongLists(const QDir& dir) {
    QStringList pupils;
    for (int i = 1; i <= 150; ++i)
        pupils << QStringLiteral("Вучань %1").arg(i);
    for (int i = 0; i < 30; ++i)
        WriteCp1251Lines(dir.filePath(QStringLiteral("a%1.kl").arg(i, 2, 10, QChar(u'0'))), pupils);
}

// On a real window system a screen takes a while to become active.
bool ComesUp(QWidget* screen) {
    return QTest::qWaitFor([screen] { return HasKeyboardInFront(screen); }, 5000);
}

// A key on the title screen once it has the keyboard opens the registration.
bool OpenRegistration(ProgramScreens& screens) {
    if (!ComesUp(screens.Form0()))
        return false;
    PressKey(Qt::Key_Space, " ");
    return ComesUp(screens.kto());
}

// On X11 a key enters through the X server as a keyboard's does (xdotool's
// XTEST events), so the window system decides which window gets it; on the
// offscreen platform it goes to the widget with the keyboard. `done` tells
// when the key has had its effect.
void PupilPresses(Qt::Key key, const char* xName, const std::function<bool()>& done) {
    static const QString xdotool = QGuiApplication::platformName() == QLatin1String("xcb")
                                       ? QStandardPaths::findExecutable("xdotool")
                                       : QString();
    if (xdotool.isEmpty()) {
        PressKey(key, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        return;
    }
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("key"), QString::fromLatin1(xName)}), 0);
    if (!QTest::qWaitFor(done, 3000))
        qInfo("the key %s had no effect within 3 s", xName);
}

int SelectedRow(const QAbstractItemView* list) {
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.front().row() : -1;
}

} // namespace

class ClassListProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QuietPlatformWarnings(); }

    // Whatever the bytes of its name and the encoding of its text, a list
    // offers its pupils, and the pupil's name and class reach the results file
    // in the program's own Windows-1251.
    void everyListBringsItsPupilToTheResults_data();
    void everyListBringsItsPupilToTheResults();

    // End and Page Down in a list without a current row move as from its
    // first row, as they do once a row is current.
    void endAndPageDownMoveAsFromTheTop_data();
    void endAndPageDownMoveAsFromTheTop();
};

void ClassListProgramTest::everyListBringsItsPupilToTheResults_data() {
    QTest::addColumn<int>("file"); // row in the file list
    QTest::addColumn<QString>("shownName");
    QTest::newRow("named in Windows-1251 with a letter beyond ASCII") << 0 << "10 Б.kl";
    QTest::newRow("named in Windows-1251, 0xC3 for Г") << 1 << "9 Г.kl";
    QTest::newRow("UTF-8 with a byte-order mark") << 2 << "9a.kl";
    QTest::newRow("UTF-8 without a byte-order mark") << 3 << "9b.kl";
    QTest::newRow("UTF-16 little-endian") << 4 << "9e.kl";
    QTest::newRow("UTF-16 big-endian") << 5 << "9v.kl";
}

void ClassListProgramTest::everyListBringsItsPupilToTheResults() {
    QFETCH(int, file);
    QFETCH(QString, shownName);
    ProgramFixture program(WriteClassroomFolder);
    ProgramScreens& screens = *program.screens;
    auto* files = Widget<QListWidget>(screens.kto(), "FileListBox1");
    auto* status = Widget<QLabel>(screens.kto(), "Label5");

    QVERIFY(OpenRegistration(screens));
    QCOMPARE(files->count(), 6);
    for (int i = 0; i <= file; ++i)
        PressKey(Qt::Key_Down);
    QCOMPARE(status->text(), QStringLiteral("Выбраны файл: ") + shownName + QStringLiteral(", "));
    PressKey(Qt::Key_Return, "\r");
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return, "\r");
    QCOMPARE(status->text(), QStringLiteral("Зроблены выбар: %1, 3. Шульга Алеся.").arg(shownName));
    PressKey(Qt::Key_Return, "\r");
    QVERIFY(ComesUp(screens.Test()));

    const QString pupilLine =
        QStringLiteral("Шульга Алеся (%1)").arg(shownName.left(shownName.indexOf(u'.')));
    QCOMPARE(TestRun.PupilLine, pupilLine);
    Tick(TestRun.TimeLeft + 1); // the clock finishes the run
    QVERIFY(ComesUp(screens.Form1()));
    const QByteArray results = ReadFileBytes(program.path(HostName));
    QVERIFY2(results.startsWith(ToCp1251(pupilLine + u' ')), results.constData());
    QVERIFY(program.log.readErrors.isEmpty() && program.log.unexpected.isEmpty());
}

void ClassListProgramTest::endAndPageDownMoveAsFromTheTop_data() {
    QTest::addColumn<bool>("namesList"); // false: the file list
    QTest::addColumn<int>("key");
    QTest::newRow("End in the fresh file list") << false << int(Qt::Key_End);
    QTest::newRow("Page Down in the fresh file list") << false << int(Qt::Key_PageDown);
    QTest::newRow("End in a names list just filled") << true << int(Qt::Key_End);
    QTest::newRow("Page Down in a names list just filled") << true << int(Qt::Key_PageDown);
}

void ClassListProgramTest::endAndPageDownMoveAsFromTheTop() {
    QFETCH(bool, namesList);
    QFETCH(int, key);
    ProgramFixture program(WriteLongLists);
    ProgramScreens& screens = *program.screens;
    auto* files = Widget<QListWidget>(screens.kto(), "FileListBox1");
    auto* names = Widget<QListView>(screens.kto(), "ListBox1");
    auto* status = Widget<QLabel>(screens.kto(), "Label5");
    QAbstractItemView* list = namesList ? static_cast<QAbstractItemView*>(names) : files;

    QVERIFY(ComesUp(screens.Form0()));
    PupilPresses(Qt::Key_Space, "space", [&] { return ComesUp(screens.kto()); });
    QVERIFY(ComesUp(screens.kto()));
    if (namesList) {
        // The first list is read; no entry is current yet.
        PupilPresses(Qt::Key_Down, "Down", [&] { return names->model()->rowCount() > 0; });
        PupilPresses(Qt::Key_Tab, "Tab", [&] { return QApplication::focusWidget() == names; });
    }
    QCOMPARE(QApplication::focusWidget(), list);
    // Nothing chosen yet: the fresh file list shows its first file as
    // current, the names list has no current entry.
    QCOMPARE(SelectedRow(list), -1);
    QCOMPARE(list->currentIndex().row(), namesList ? -1 : 0);

    const char* const xName = key == Qt::Key_End ? "End" : "Next";
    PupilPresses(Qt::Key(key), xName, [&] { return SelectedRow(list) >= 0; });
    const int fresh = SelectedRow(list);
    const QString freshStatus = status->text();
    PupilPresses(Qt::Key_Home, "Home", [&] { return SelectedRow(list) == 0; });
    QCOMPARE(SelectedRow(list), 0);
    PupilPresses(Qt::Key(key), xName, [&] { return SelectedRow(list) > 0; });
    const int fromTheTop = SelectedRow(list);

    QVERIFY(fromTheTop > 0);
    QCOMPARE(fresh, fromTheTop);
    QCOMPARE(freshStatus, status->text()); // the list's click handler ran for the row reached
    if (key == Qt::Key_End)
        QCOMPARE(fresh, list->model()->rowCount() - 1);
    if (!namesList) {
        QCOMPARE(status->text(),
                 QStringLiteral("Выбраны файл: %1, ").arg(files->item(fresh)->text()));
    }
}

RELIABILITY_MAIN(ClassListProgramTest)
#include "tst_classlistprogram.moc"
