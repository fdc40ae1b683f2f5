// vornaly-sheet run as the teacher runs it, over folders made by the test:
// every figure of the sheet, the table for spreadsheets, what was not read,
// the exit codes, and that no file it reads is changed.
#include "htmltree.h"
#include "sheetfixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace SheetFixture;

namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Outcome RunSheet(const QStringList& arguments, const QString& workingFolder) {
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(SHEET_PROGRAM), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QStringList Texts(const QList<const HtmlNode*>& nodes) {
    QStringList texts;
    for (const HtmlNode* node : nodes)
        texts.append(node->text.trimmed());
    return texts;
}

// One pupil's rows as the page shows them.
struct ShownPupil {
    QString name;
    QStringList dates, computers, scores, seconds, marks;
    QString last, best, note, link;
};

QList<ShownPupil> PupilsOf(const HtmlNode& section) {
    QList<ShownPupil> pupils;
    for (const HtmlNode* body : section.all("tbody", "pupil")) {
        ShownPupil pupil;
        pupil.name = body->textOf("name");
        pupil.dates = Texts(body->all("td", "date"));
        pupil.computers = Texts(body->all("td", "computer"));
        pupil.scores = Texts(body->all("td", "score"));
        pupil.seconds = Texts(body->all("td", "seconds"));
        pupil.marks = Texts(body->all("td", "mark"));
        pupil.last = body->textOf("last");
        pupil.best = body->textOf("best");
        pupil.note = body->textOf("note");
        const QList<const HtmlNode*> links = body->all("a");
        pupil.link = links.isEmpty() ? QString() : links.first()->attributes.value("href");
        pupils.append(pupil);
    }
    return pupils;
}

QList<int> ChartCounts(const HtmlNode& section) {
    QList<int> counts;
    for (const HtmlNode* bar : section.all("g", "bar"))
        counts.append(bar->attributes.value("data-count").toInt());
    return counts;
}

} // namespace

class TestSheetProgram : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Two folders of a lesson: the sheet's every figure, per class and pupil.
    void theSheetShowsEveryClassPupilAndRun();
    // Pupils in no class list are listed apart, never dropped.
    void resultsOfPupilsInNoClassListAreListedApart();
    // Each pupil's protocol blocks, linked from his row; a block cut short kept and marked.
    void protocolsAreLinkedFromThePupilsRows();
    // Every bad input is listed with its file, line and reason.
    void whatCouldNotBeReadIsListed();
    void theTableForSpreadsheetsHoldsOneRowPerRun();
    // Only its own two files are written; nothing it reads changes.
    void itChangesNoFileItReads();
    // The page stands alone: no script, nothing fetched, a style for A4.
    void thePageIsSelfContainedAndPrintable();
    // The current folder by default; its own output is never read back.
    void theCurrentFolderIsReadAndWrittenByDefault();
    void aClassListInUtf8IsReadAsThePupilsProgramReadsIt();
    // Files copied raw from a Windows stick keep names that are not UTF-8.
    void filesNamedInWindows1251AreRead();
    void exitCodesTellWhatWasRead_data();
    void exitCodesTellWhatWasRead();
    void helpAndVersionAreShown();

private:
    void makeSheet();
    std::unique_ptr<QTemporaryDir> m_rootDir; // a fresh classroom for every test
    QTemporaryDir& m_root() { return *m_rootDir; }
    Outcome m_outcome;
    std::shared_ptr<HtmlNode> m_page;
};

void TestSheetProgram::init() {
    m_rootDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_rootDir->isValid());
    m_page.reset();
}

void TestSheetProgram::makeSheet() {
    WriteClassroom(m_root().path());
    QDir(m_root().path()).mkdir("out");
    m_outcome = RunSheet({"-o", "out", "stick/klas-3", "shared"}, m_root().path());
    QString error;
    m_page = ReadHtmlTree(ReadFileBytes(m_root().filePath("out/sheet.html")), &error);
    QVERIFY2(m_page, qPrintable(error));
}

void TestSheetProgram::theSheetShowsEveryClassPupilAndRun() {
    makeSheet();
    QCOMPARE(m_outcome.exitCode, 1);
    const QList<const HtmlNode*> classes = m_page->all("section", "class");
    QCOMPARE(classes.size(), 2);
    const HtmlNode& class9a = *classes[0];
    QCOMPARE(class9a.all("h2").first()->text, "Клас 9a");
    QCOMPARE(class9a.textOf("source"), "Спіс: stick/klas-3/9a.kl, shared/9a.kl");
    QCOMPARE(class9a.textOf("tested"), "2 з 3");
    QCOMPARE(class9a.textOf("mean"), "5,5"); // last marks 7 and 4
    QCOMPARE(class9a.textOf("median"), "5,5");
    QCOMPARE(ChartCounts(class9a), (QList<int>{0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0}));

    // The copy of the list on the stick adds no pupil; its blank line is none.
    const QList<ShownPupil> pupils = PupilsOf(class9a);
    QCOMPARE(pupils.size(), 3);
    QCOMPARE(pupils[0].name, "Пятроў Пётр");
    QCOMPARE(pupils[0].dates,
             (QStringList{"05.03.2026 09:05", "06.03.2026 09:00", "06.03.2026 10:05"}));
    QCOMPARE(pupils[0].computers, (QStringList{"klas-2", "klas-3", "klas-1"}));
    QCOMPARE(pupils[0].scores, (QStringList{"17", "20", "14"}));
    QCOMPARE(pupils[0].seconds, (QStringList{"412", "580", "500"}));
    QCOMPARE(pupils[0].marks, (QStringList{"9", "10", "7"}));
    QCOMPARE(pupils[0].last, "7");
    QCOMPARE(pupils[0].best, "10");
    QCOMPARE(pupils[0].note, "паўторна, спроб: 3");
    QCOMPARE(pupils[1].name, "Іваноў Іван");
    QCOMPARE(pupils[1].marks, QStringList{"4"});
    QCOMPARE(pupils[1].last, "4");
    QCOMPARE(pupils[1].best, "4");
    QCOMPARE(pupils[1].note, "");
    QCOMPARE(pupils[2].name, "Сідарава Алена");
    QCOMPARE(pupils[2].note, "адсутнічаў");
    QCOMPARE(pupils[2].last, "—");

    const HtmlNode& class9b = *classes[1];
    QCOMPARE(class9b.textOf("tested"), "1 з 2");
    QCOMPARE(class9b.textOf("mean"), "6");
    QCOMPARE(class9b.textOf("median"), "6");
    QCOMPARE(ChartCounts(class9b), (QList<int>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    const QList<ShownPupil> pupils9b = PupilsOf(class9b);
    QCOMPARE(pupils9b.size(), 2);
    QCOMPARE(pupils9b[0].computers, QStringList{"klas-2"});
    QCOMPARE(pupils9b[1].name, "Мароз Андрэй");
    QCOMPARE(pupils9b[1].note, "адсутнічаў");
}

void TestSheetProgram::resultsOfPupilsInNoClassListAreListedApart() {
    makeSheet();
    const HtmlNode* unlisted = m_page->byId("unlisted");
    QVERIFY(unlisted);
    const QList<ShownPupil> pupils = PupilsOf(*unlisted);
    QCOMPARE(pupils.size(), 1);
    QCOMPARE(pupils[0].name, UnlistedPupil);
    QCOMPARE(pupils[0].dates, QStringList{"05.03.2026 09:20"});
    QCOMPARE(pupils[0].marks, QStringList{"10"});
}

void TestSheetProgram::protocolsAreLinkedFromThePupilsRows() {
    makeSheet();
    const QList<const HtmlNode*> classes = m_page->all("section", "class");
    QCOMPARE(classes.size(), 2);
    const QList<ShownPupil> pupils9a = PupilsOf(*classes[0]);
    const QList<ShownPupil> pupils9b = PupilsOf(*classes[1]);
    QVERIFY(pupils9a[0].link.startsWith('#'));
    const HtmlNode* petr = m_page->byId(pupils9a[0].link.mid(1));
    QVERIFY(petr);
    // One block from each folder's "Protokol", named by its run, oldest first
    // though the folder of the newer one was named first.
    const QList<const HtmlNode*> blocks = petr->all("article", "block");
    QCOMPARE(blocks.size(), 2);
    QVERIFY(blocks[0]->text.contains("05.03.2026 09:05, klas-2"));
    QVERIFY(blocks[0]->text.contains("Вектар а = (3; 4). Знайдзіце |а|."));
    QVERIFY(blocks[0]->text.contains("Бал: 2 з 2"));
    QVERIFY(blocks[1]->text.contains("06.03.2026 09:00, klas-3"));
    QVERIFY(pupils9a[2].link.isEmpty()); // isAbsent, and no protocol either
    // The isAbsent pupil whose only block broke off still has it, marked as cut.
    const HtmlNode* moroz = m_page->byId(pupils9b[1].link.mid(1));
    QVERIFY(moroz);
    const QList<const HtmlNode*> cut = moroz->all("article", "cut");
    QCOMPARE(cut.size(), 1);
    QVERIFY(cut[0]->text.contains("блок абрэзаны"));
    QVERIFY(cut[0]->text.contains("Заданне 1"));
}

void TestSheetProgram::whatCouldNotBeReadIsListed() {
    makeSheet();
    const HtmlNode* notRead = m_page->byId("not-read");
    QVERIFY(notRead);
    QStringList rows;
    for (const HtmlNode* row : notRead->all("tr")) {
        if (!row->all("td").isEmpty())
            rows.append(row->textOf("file") + " | " + row->textOf("line") + " | " +
                        row->textOf("reason"));
    }
    rows.sort();
    QCOMPARE(rows, (QStringList{"shared/Protokol | 28 | блок пратакола абрэзаны",
                                "shared/klas-1 | 3 | не радок вынікаў",
                                "shared/klas-2 | 3 | невядомае кадаванне",
                                "shared/unreadable |  | файл немагчыма адкрыць"}));
    QVERIFY(m_page->all("p", "notice").first()->text.contains("4"));
    // The terminal hears it too.
    QVERIFY(QString::fromUtf8(m_outcome.err).contains("shared/klas-1:3: не радок вынікаў"));
    // The stick's copy of a shared computer's file and block is counted once, and said so.
    QCOMPARE(m_page->textOf("copies"),
             "Знойдзена яшчэ раз у копіях і ўлічана адзін раз: вынікаў 1, блокаў пратакола 1.");
    // Files that are no results files are named, and the program's own are not.
    const HtmlNode* others = m_page->byId("other-files");
    QVERIFY(others);
    QCOMPARE(Texts(others->all("li")), QStringList{"shared/notes.txt"});
}

void TestSheetProgram::theTableForSpreadsheetsHoldsOneRowPerRun() {
    makeSheet();
    const QByteArray csv = ReadFileBytes(m_root().filePath("out/sheet.csv"));
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(QString::fromUtf8(csv.mid(3)),
             QStringLiteral(
                 "клас;вучань;дата;час;камп'ютар;балы;секунды;адзнака\r\n"
                 "9a;Пятроў Пётр;2026-03-05;9:05;klas-2;17;412;9\r\n"
                 "9a;Пятроў Пётр;2026-03-06;9:00;klas-3;20;580;10\r\n"
                 "9a;Пятроў Пётр;2026-03-06;10:05;klas-1;14;500;7\r\n"
                 "9a;Іваноў Іван;2026-03-05;9:15;klas-1;8;600;4\r\n"
                 "9b;Коваль Ганна;2026-03-06;11:05;klas-2;12;333;6\r\n"
                 "9a;\"Невядомы \"\"Хто\"\" <b>&amp;\";2026-03-05;9:20;klas-1;20;300;10\r\n"));
}

void TestSheetProgram::itChangesNoFileItReads() {
    WriteClassroom(m_root().path());
    QDir(m_root().path()).mkdir("out");
    const auto before = Snapshot(m_root().path());
    QTest::qWait(20); // a write would show in the modification times
    QCOMPARE(RunSheet({"-o", "out", "stick/klas-3", "shared"}, m_root().path()).exitCode, 1);
    auto after = Snapshot(m_root().path());
    QVERIFY(after.remove(m_root().filePath("out/sheet.html")) == 1);
    QVERIFY(after.remove(m_root().filePath("out/sheet.csv")) == 1);
    QCOMPARE(after, before);
}

void TestSheetProgram::thePageIsSelfContainedAndPrintable() {
    makeSheet();
    const QString page = QString::fromUtf8(ReadFileBytes(m_root().filePath("out/sheet.html")));
    for (const char* outside :
         {"<script", "http:", "https:", "src=", "url(", "@import", "<link", "onload", "<img"})
        QVERIFY2(!page.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    QVERIFY(page.contains("<html lang=\"be\">"));
    QVERIFY(page.contains("@page { size: A4"));
    QVERIFY(page.contains("@media print"));
    QVERIFY(page.contains("break-before: page"));
    QCOMPARE(m_page->all("svg").size(), 2); // a chart per class
    QCOMPARE(m_page->all("style").size(), 1);
}

void TestSheetProgram::theCurrentFolderIsReadAndWrittenByDefault() {
    const QString folder = m_root().path();
    WriteBytes(folder + "/9a.kl", Cp1251Lines({"Пятроў Пётр"}));
    WriteBytes(folder + "/klas-1",
               Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9)}));
    QCOMPARE(RunSheet({}, folder).exitCode, 0);
    const QByteArray first = ReadFileBytes(folder + "/sheet.csv");
    QVERIFY(first.contains("klas-1;17;412;9"));
    // The folder named twice, once as the current folder, is read once.
    QCOMPARE(RunSheet({".", folder}, folder).exitCode, 0);
    QCOMPARE(ReadFileBytes(folder + "/sheet.csv"), first);
}

void TestSheetProgram::aClassListInUtf8IsReadAsThePupilsProgramReadsIt() {
    const QString folder = m_root().path();
    WriteBytes(folder + "/9b.kl", QStringLiteral("Коваль Ганна\r\nМароз Андрэй\r\n").toUtf8());
    WriteBytes(folder + "/klas-1",
               Cp1251Lines({Results("Коваль Ганна (9b)", "2026-3-6 11:5", 12, 333, 6)}));
    QCOMPARE(RunSheet({}, folder).exitCode, 0);
    QString error;
    const auto page = ReadHtmlTree(ReadFileBytes(folder + "/sheet.html"), &error);
    QVERIFY2(page, qPrintable(error));
    const QList<ShownPupil> pupils = PupilsOf(*page->all("section", "class").first());
    QCOMPARE(pupils.size(), 2);
    QCOMPARE(pupils[0].name, "Коваль Ганна");
    QCOMPARE(pupils[0].marks, QStringList{"6"});
    QCOMPARE(pupils[1].note, "адсутнічаў");
    QVERIFY(PupilsOf(*page->byId("unlisted")).isEmpty());
}

void TestSheetProgram::filesNamedInWindows1251AreRead() {
    const QByteArray folder = QFile::encodeName(m_root().path());
    WriteRawName(folder + '/' + ToCp1251("9в.kl"), Cp1251Lines({"Пятроў Пётр"}));
    WriteRawName(folder + '/' + ToCp1251("клас-1"),
                 Cp1251Lines({Results("Пятроў Пётр (9в)", "2026-3-5 9:5", 17, 412, 9)}));
    QCOMPARE(RunSheet({}, m_root().path()).exitCode, 0);
    QCOMPARE(
        QString::fromUtf8(ReadFileBytes(m_root().filePath("sheet.csv")).mid(3)).split("\r\n").at(1),
        "9в;Пятроў Пётр;2026-03-05;9:05;клас-1;17;412;9");
}

void TestSheetProgram::exitCodesTellWhatWasRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("sheetWritten");
    QTest::newRow("everything read") << QStringList{"-o", "out", "good"} << 0 << true;
    QTest::newRow("a bad line") << QStringList{"-o", "out", "bad"} << 1 << true;
    QTest::newRow("named pipes as a results file, Protokol and a class list")
        << QStringList{"-o", "out", "good", "pipes"} << 0 << true;
    QTest::newRow("one of two folders missing")
        << QStringList{"-o", "out", "good", "none"} << 1 << true;
    QTest::newRow("no folder can be read") << QStringList{"-o", "out", "none"} << 2 << false;
    QTest::newRow("no output folder") << QStringList{"-o", "none", "good"} << 2 << false;
    QTest::newRow("output is a file") << QStringList{"-o", "good/klas-1", "good"} << 2 << false;
    QTest::newRow("output folder takes no files")
        << QStringList{"-o", "/proc", "good"} << 2 << false;
    QTest::newRow("unknown option") << QStringList{"--colour", "good"} << 2 << false;
}

void TestSheetProgram::exitCodesTellWhatWasRead() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, sheetWritten);
    const QString root = m_root().path();
    const QByteArray run = Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9)});
    WriteBytes(root + "/good/9a.kl", Cp1251Lines({"Пятроў Пётр"}));
    WriteBytes(root + "/good/klas-1", run);
    WriteBytes(root + "/bad/klas-1", run + "Пятроў Пётр (9a) 2026-3-5\r\n");
    QDir(root).mkdir("pipes");
    for (const char* name : {"klas-2", "Protokol", "9b.kl"})
        QVERIFY(mkfifo(QFile::encodeName(root + "/pipes/" + name).constData(), 0600) == 0);
    QDir(root).mkdir("out");
    const Outcome outcome = RunSheet(arguments, root);
    QTEST(outcome.exitCode, "exitCode");
    QCOMPARE(QFile::exists(root + "/out/sheet.html"), sheetWritten);
    QCOMPARE(QFile::exists(root + "/out/sheet.csv"), sheetWritten);
    if (outcome.exitCode == 2)
        QVERIFY(!outcome.err.isEmpty());
}

void TestSheetProgram::helpAndVersionAreShown() {
    const Outcome help = RunSheet({"--help"}, m_root().path());
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    QVERIFY(text.contains("Ужыванне: vornaly-sheet [-o ПАПКА] [ПАПКА…]"));
    QVERIFY(text.contains("Usage: vornaly-sheet [-o OUTDIR] [FOLDER...]"));
    QVERIFY(QDir(m_root().path()).isEmpty()); // help writes no sheet
    const Outcome version = RunSheet({"--version"}, m_root().path());
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.startsWith("vornaly-sheet 1."));
}

QTEST_GUILESS_MAIN(TestSheetProgram)
#include "tst_sheetprogram.moc"
