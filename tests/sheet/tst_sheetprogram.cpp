// vornaly-sheet run as the teacher runs it, over folders made by the test:
// every figure of the sheet, the table for spreadsheets, what was not read,
// the exit codes, and that no file it reads is changed.
#include "htmltree.h"
#include "playedruns.h"
#include "sheetfixture.h"
#include "testrun/grading.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace SheetFixture;

namespace {

// The -1 stands for a run that gave no exit code of its own. The tests expect 0, 1 or 2, so such a
// run fails the comparison.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The program runs as a separate process in the given folder, so relative folders in the arguments
// and in its messages are those of the test's classroom.
Outcome RunSheet(const QStringList& arguments, const QString& workingFolder) {
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    process.start(QStringLiteral(SHEET_PROGRAM), arguments);
    // A program that does not start, hangs for 30 seconds or crashes gives the default Outcome.
    // One that hangs is ended when the QProcess is destroyed.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// The texts are trimmed, so the line breaks and indents of the page's source do not matter in the
// comparisons.
QStringList Texts(const QList<const HtmlNode*>& nodes) {
    QStringList texts;
    for (const HtmlNode* node : nodes)
        texts.append(node->text.trimmed());
    return texts;
}

// One pupil's rows as the page shows them.
struct ShownPupil {
    // Lists of the same pupil run in step: entry r of the dates, computers, points, seconds, marks
    // and flags belongs to his r-th run.
    QString name;
    QStringList dates, computers, scores, seconds, marks;
    QString note, link;
    QStringList flags;  // of each run, joined
    QList<int> counted; // the rows (from 0) of the try whose mark counts
};

// Reads back whatever section it is given: a lesson, a whole class or the pupils in no list. On
// the main page a class holds the pupils of one lesson, so either section gives the same pupils
// there.
QList<ShownPupil> PupilsOf(const HtmlNode& section) {
    QList<ShownPupil> pupils;
    for (const HtmlNode* body : section.all("tbody", "pupil")) {
        ShownPupil pupil;
        pupil.name = body->textOf("name");
        pupil.dates = Texts(body->all("td", "date"));
        pupil.computers.clear();
        pupil.scores = Texts(body->all("td", "score"));
        pupil.seconds = Texts(body->all("td", "seconds"));
        pupil.marks = Texts(body->all("td", "mark"));
        // The computer's cell: its name, then what the row says of the run.
        for (const HtmlNode* cell : body->all("td", "computer")) {
            // The cell's text includes the text of its flags. Each flag is cut out again, so that
            // the computer's name can be compared alone.
            QString computer = cell->text;
            QStringList flags;
            for (const HtmlNode* flag : cell->all("span", "flag")) {
                flags.append(flag->text);
                computer.remove(flag->text);
            }
            // One entry is added for each cell, even when it has no flag: a run with nothing to
            // say gives an empty string, and the lists stay in step.
            pupil.computers.append(computer.trimmed());
            pupil.flags.append(flags.join(", "));
        }
        pupil.note = body->textOf("note");
        const QList<const HtmlNode*> rows = body->all("tr");
        // The row whose mark counts is known only by its class in the page, so its place among the
        // pupil's rows is what the tests compare.
        for (qsizetype r = 0; r < rows.size(); ++r)
            if (rows[r]->hasClass("counts"))
                pupil.counted.append(int(r));
        // A pupil without a protocol has no link, and first() must not be called on an empty list.
        const QList<const HtmlNode*> links = body->all("a");
        pupil.link = links.isEmpty() ? QString() : links.first()->attributes.value("href");
        pupils.append(pupil);
    }
    return pupils;
}

// The grid of all lessons: each row's marks, from the oldest lesson.
QList<QStringList> GridRows(const HtmlNode& section, QStringList* days = nullptr) {
    // A table a month: each pupil's row joined across them.
    QList<QStringList> rows;
    // The tables come from the oldest month to the newest, and the rows are matched by their
    // place. This needs the same pupils in the same order in each month.
    for (const HtmlNode* grid : section.all("table", "grid")) {
        // The days are added to what the caller's list already holds, so it must come in empty.
        if (days)
            *days += Texts(grid->all("th", "day"));
        const QList<const HtmlNode*> monthRows = grid->all("tbody").first()->all("tr");
        for (qsizetype r = 0; r < monthRows.size(); ++r) {
            // Only the first table gives the number and the name; later ones add what follows
            // these two cells. A row "1, name, 9, н" and the next month's "1, name, 6, 6, 9" join
            // to "1, name, 9, н, 6, 6, 9".
            const QStringList cells = Texts(monthRows[r]->all("td"));
            if (r < rows.size())
                rows[r] += cells.mid(2);
            else
                rows.append(cells);
        }
    }
    return rows;
}

// Gives null when the page cannot be parsed and prints the parser's reason, so a caller checks the
// pointer before using it.
std::shared_ptr<HtmlNode> ReadPage(const QString& path) {
    QString error;
    auto page = ReadHtmlTree(ReadFileBytes(path), &error);
    if (!page)
        qWarning("%s: %s", qPrintable(path), qPrintable(error));
    return page;
}

// The counts are taken from the data-count attribute, not from the drawn height. They come in the
// order of the bars, so place 7 is the number of pupils with mark 7.
QList<int> ChartCounts(const HtmlNode& section) {
    QList<int> counts;
    for (const HtmlNode* bar : section.all("g", "bar"))
        counts.append(bar->attributes.value("data-count").toInt());
    return counts;
}

} // namespace

// Each test writes a classroom into a folder of its own, runs the real program on it and reads the
// files it made back through the HTML tree. Nothing of the program's inner state is seen, only
// exit code, output and files.
class TestSheetProgram : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and again before each row of a table, so no row sees the
    // files of the one before it.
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
    // A pupil can plant links in the shared folder: none is read, and none
    // in the output folder is written through.
    void linksAreNeitherReadNorWrittenThrough();
    // Copies on a stick or renamed on the way count once, in any order of folders.
    void copiesCountOnceWhateverTheirOrderOrName_data();
    void copiesCountOnceWhateverTheirOrderOrName();
    // What the teacher should not take on trust is said in the pupil's row.
    void runsWithoutTheirBlockOrLeftUnfinishedAreFlagged();
    void controlCharactersReachNoPageRaw();
    void daysChosenAreOneLesson();
    void eachTaskShowsTheShareOfPointsTheClassEarned();
    // A folder with nothing of a lesson in it, or none at all, makes no
    // sheet, and the message names it.
    void aFolderWithNothingToReadMakesNoSheet_data();
    void aFolderWithNothingToReadMakesNoSheet();
    void aFirstDayAfterTheLastIsRefused();
    // With days chosen the grid keeps a column a day, and tries count within a day.
    void daysChosenKeepAColumnADay();
    // Every day of the grid leads to that lesson's own figures, runs and absentees.
    void everyLessonOfTheGridHasItsOwnSection();
    void theGridIsGroupedByMonth();
    // Runs played through the program's own task bank: one row a task, by its place.
    void tasksOfRealRunsFallIntoOneRowEach();
    // Beside the pupil's answer, the answer the grading takes for full points.
    void protocolsShowTheRightAnswerOfTheGrading();
    void aProtocolOfManyPiecesIsReadToItsLastBlock();

private:
    // Writes the common classroom and makes its sheet with the stick named before the shared
    // folder. It fills m_outcome and m_page, which the test then reads.
    void makeSheet();
    std::unique_ptr<QTemporaryDir> m_rootDir; // a fresh classroom for every test
    QTemporaryDir& m_root() { return *m_rootDir; }
    Outcome m_outcome;
    // The tests hold plain pointers to nodes of this tree, so it has to stay alive until the test
    // has ended.
    std::shared_ptr<HtmlNode> m_page;
};

void TestSheetProgram::init() {
    // Putting the new folder in place destroys the old object, which deletes the previous test's
    // folder with all its files.
    m_rootDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_rootDir->isValid());
    // Without this a test that makes no page could still look at the page of an earlier one.
    m_page.reset();
}

void TestSheetProgram::makeSheet() {
    WriteClassroom(m_root().path());
    // The program does not make the output folder: with one that is missing it ends with code 2,
    // as the table of exit codes shows. So the folder is made first.
    QDir(m_root().path()).mkdir("out");
    m_outcome = RunSheet({"-o", "out", "stick/klas-3", "shared"}, m_root().path());
    QString error;
    m_page = ReadHtmlTree(ReadFileBytes(m_root().filePath("out/sheet.html")), &error);
    QVERIFY2(m_page, qPrintable(error));
}

void TestSheetProgram::theSheetShowsEveryClassPupilAndRun() {
    makeSheet();
    // The classroom holds things that cannot be read, so even a full sheet comes with code 1, not
    // 0.
    QCOMPARE(m_outcome.exitCode, 1);
    const QList<const HtmlNode*> classes = m_page->all("section", "class");
    QCOMPARE(classes.size(), 2);
    const HtmlNode& class9a = *classes[0];
    QCOMPARE(class9a.all("h2").first()->text, "Клас 9a");
    // The class list was found in both folders, and they are named in the order of the arguments,
    // the stick first.
    QCOMPARE(class9a.textOf("source"),
             "Спіс: stick/klas-3/9a.kl, shared/9a.kl; пратаколы класа; усе ўрокі класа");
    // The page opens on the latest lesson, counted on its own.
    const HtmlNode& lesson = *class9a.all("section", "lesson").first();
    QCOMPARE(lesson.all("h3").first()->text, "Урок 06.03.2026");
    // One pupil of the three in the list had a result on this day. The other two count in the
    // class but not in the mean.
    QCOMPARE(lesson.textOf("tested"), "1 з 3");
    QCOMPARE(lesson.textOf("mean"), "7"); // the last mark of the day
    QCOMPARE(lesson.textOf("median"), "7");
    // One pupil gives one mark, though he has two runs: the 10 of his first try is not in the
    // chart.
    QCOMPARE(ChartCounts(lesson), (QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    QCOMPARE(lesson.all("g", "bar")[7]->all("title").first()->text, "Адзнака 7: 1 вучань");

    // The copy of the list on the stick adds no pupil; its blank line is none.
    const QList<ShownPupil> pupils = PupilsOf(lesson);
    QCOMPARE(pupils.size(), 3);
    QCOMPARE(pupils[0].name, "Пятроў Пётр");
    QCOMPARE(pupils[0].dates, (QStringList{"09:00", "10:05"})); // the day is the lesson's
    QCOMPARE(pupils[0].computers, (QStringList{"klas-3", "klas-1"}));
    QCOMPARE(pupils[0].scores, (QStringList{"20", "14"}));
    QCOMPARE(pupils[0].seconds, (QStringList{"580", "500"}));
    QCOMPARE(pupils[0].marks, (QStringList{"10", "7"}));
    QCOMPARE(pupils[0].note, "2 спробы");
    // Rows count from 0, so this is the later run with mark 7, although the earlier one had 10.
    QCOMPARE(pupils[0].counted, QList<int>{1}); // the last try's mark is taken
    // The run of klas-1 left no block in either "Protokol".
    QCOMPARE(pupils[0].flags, (QStringList{"", "няма ў пратаколе"}));
    QCOMPARE(pupils[1].name, "Іваноў Іван");
    // A pupil without a run still gets a row, with a dash for the mark and a note, so absence can
    // be seen.
    QCOMPARE(pupils[1].marks, QStringList{"—"});
    QCOMPARE(pupils[1].note, "няма выніку");
    QCOMPARE(pupils[2].name, "Сідарава Алена");
    QCOMPARE(pupils[2].note, "няма выніку");

    // Every lesson at a glance: the mark of each day, "н" for a day missed.
    QStringList days;
    // The cells are the number, the name, the two days, then the last and the best mark. "7 (2)"
    // is the last mark of two tries on that day; the 10 of the first try shows only as the best.
    QCOMPARE(GridRows(class9a, &days),
             (QList<QStringList>{{"1", "Пятроў Пётр", "9", "7 (2)", "7", "10"},
                                 {"2", "Іваноў Іван", "4", "н", "4", "4"},
                                 {"3", "Сідарава Алена", "н", "н", "—", "—"}}));
    QCOMPARE(days, (QStringList{"05.03", "06.03"}));
    const HtmlNode* grid = class9a.all("table", "grid").first();
    QCOMPARE(Texts(grid->all("td", "tested")), (QStringList{"2", "1"}));
    // On the fifth the marks were 9 and 4, so (9 + 4) / 2 = 6,5 with a decimal comma. On the sixth
    // only the 7 counts.
    QCOMPARE(Texts(grid->all("td", "mean")), (QStringList{"6,5", "7"}));

    const HtmlNode& class9b = *classes[1];
    const HtmlNode& lesson9b = *class9b.all("section", "lesson").first();
    QCOMPARE(lesson9b.textOf("tested"), "1 з 2");
    QCOMPARE(lesson9b.textOf("mean"), "6");
    QCOMPARE(lesson9b.textOf("median"), "6");
    QCOMPARE(ChartCounts(lesson9b), (QList<int>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}));
    const QList<ShownPupil> pupils9b = PupilsOf(lesson9b);
    QCOMPARE(pupils9b.size(), 2);
    QCOMPARE(pupils9b[0].computers, QStringList{"klas-2"});
    QCOMPARE(pupils9b[0].flags, QStringList{""});
    QCOMPARE(pupils9b[1].name, "Мароз Андрэй");
    // This pupil has a protocol block that broke off, but no results line, so he is still shown
    // without a result.
    QCOMPARE(pupils9b[1].note, "няма выніку");
}

void TestSheetProgram::resultsOfPupilsInNoClassListAreListedApart() {
    makeSheet();
    const HtmlNode* unlisted = m_page->byId("unlisted");
    QVERIFY(unlisted);
    const QList<ShownPupil> pupils = PupilsOf(*unlisted);
    QCOMPARE(pupils.size(), 1);
    // The name holds quotes, an angle bracket and an ampersand. It comes back unchanged from the
    // parsed page only if the program escaped it there.
    QCOMPARE(pupils[0].name, UnlistedPupil);
    // This part is not tied to one lesson, so the day stands before the time.
    QCOMPARE(pupils[0].dates, QStringList{"05.03.2026 09:20"});
    QCOMPARE(pupils[0].marks, QStringList{"10"});
}

void TestSheetProgram::protocolsAreLinkedFromThePupilsRows() {
    makeSheet();
    const QList<const HtmlNode*> classes = m_page->all("section", "class");
    QCOMPARE(classes.size(), 2);
    const QList<ShownPupil> pupils9a = PupilsOf(*classes[0]);
    const QList<ShownPupil> pupils9b = PupilsOf(*classes[1]);
    // The protocols are on a page of the class's own, so that the main page stays small.
    QVERIFY(pupils9a[0].link.startsWith("sheet-protocols-1.html#"));
    // No block may be on the main page itself; the rows only link to them.
    QVERIFY(!m_page->all("article").size());
    QString error;
    const auto page9a =
        ReadHtmlTree(ReadFileBytes(m_root().filePath("out/sheet-protocols-1.html")), &error);
    QVERIFY2(page9a, qPrintable(error));
    // The link has the file before the # and the id after it; that id must be found on the other
    // page, or the link leads nowhere.
    const HtmlNode* petr = page9a->byId(pupils9a[0].link.section('#', 1));
    QVERIFY(petr);
    // One block from each folder's "Protokol", named by its run, oldest first
    // though the folder of the newer one was named first; each a table of
    // the task, the answer and the points.
    const QList<const HtmlNode*> blocks = petr->all("article", "block");
    // The pupil has three runs but two blocks: the run on klas-1 left none.
    QCOMPARE(blocks.size(), 2);
    QCOMPARE(blocks[0]->textOf("pupil-line"), "Пятроў Пётр (9a)");
    QVERIFY(blocks[0]->all("h3").first()->text.contains("05.03.2026 09:05, klas-2"));
    const HtmlNode* answers = blocks[0]->all("table", "answers").first();
    const QList<const HtmlNode*> rows = answers->all("tbody").first()->all("tr");
    QCOMPARE(rows.size(), 1);
    // One task gives one row, with its place first and the points earned out of the points
    // possible last.
    QCOMPARE(Texts(rows[0]->all("td")),
             (QStringList{"1.1", "Вектар а = (3; 4). Знайдзіце |а|.", "5", "—", "2 з 2"}));
    QVERIFY(blocks[1]->all("h3").first()->text.contains("06.03.2026 09:00, klas-3"));
    // No link is made where there is nothing to show, so the teacher is not led to an empty page.
    QVERIFY(pupils9a[2].link.isEmpty()); // absent, and no protocol either
    // The absent pupil whose only block broke off still has it, marked as cut.
    QVERIFY(pupils9b[1].link.startsWith("sheet-protocols-2.html#"));
    const auto page9b =
        ReadHtmlTree(ReadFileBytes(m_root().filePath("out/sheet-protocols-2.html")), &error);
    QVERIFY2(page9b, qPrintable(error));
    // He is listed as absent, so the block that broke off is the only trace of his work, and it
    // must not be lost.
    const HtmlNode* moroz = page9b->byId(pupils9b[1].link.section('#', 1));
    QVERIFY(moroz);
    const QList<const HtmlNode*> cut = moroz->all("article", "cut");
    QCOMPARE(cut.size(), 1);
    QVERIFY(cut[0]->text.contains("блок абрэзаны"));
    // The pupils in no class list have a page too; its link leads back.
    const auto unlisted =
        ReadHtmlTree(ReadFileBytes(m_root().filePath("out/sheet-protocols-0.html")), &error);
    QVERIFY2(unlisted, qPrintable(error));
    QCOMPARE(unlisted->all("a", "back").first()->attributes.value("href"), "sheet.html#unlisted");
}

void TestSheetProgram::whatCouldNotBeReadIsListed() {
    makeSheet();
    const HtmlNode* notRead = m_page->byId("not-read");
    QVERIFY(notRead);
    QStringList rows;
    for (const HtmlNode* row : notRead->all("tr")) {
        // The heading row has no td cells and is passed over.
        if (!row->all("td").isEmpty())
            rows.append(row->textOf("file") + " | " + row->textOf("line") + " | " +
                        row->textOf("reason"));
    }
    // The rows are sorted so that the test does not rest on the order in which the folder is read.
    rows.sort();
    // A bad line is named by its number. The link concerns the file as a whole, so its line cell
    // is empty.
    QCOMPARE(rows, (QStringList{"shared/Protokol | 28 | блок пратакола абрэзаны",
                                "shared/klas-1 | 3 | не радок вынікаў",
                                "shared/klas-2 | 3 | невядомае кадаванне",
                                "shared/unreadable |  | спасылка на іншы файл: не чыталася"}));
    QVERIFY(m_page->all("p", "notice").first()->text.contains("4"));
    // The terminal hears it too.
    QVERIFY(QString::fromUtf8(m_outcome.err).contains("shared/klas-1:3: не радок вынікаў"));
    // The stick's copy of a shared computer's file and block is counted once, and said so.
    QCOMPARE(m_page->textOf("copies"),
             "Знойдзена яшчэ раз у копіях і ўлічана адзін раз: вынікаў 1, блокаў пратакола 1.");
    // Files that are no results files are named, and the program's own are not.
    const HtmlNode* others = m_page->byId("other-files");
    QVERIFY(others);
    // The other files of the folder, such as class lists and results files, must not be here: the
    // one name is the whole list.
    QCOMPARE(Texts(others->all("li")), QStringList{"shared/notes.txt"});
}

void TestSheetProgram::theTableForSpreadsheetsHoldsOneRowPerRun() {
    makeSheet();
    const QByteArray csv = ReadFileBytes(m_root().filePath("out/sheet.csv"));
    // The byte-order mark comes first, for spreadsheet programs use it to recognise UTF-8. It is
    // taken off below before the text is compared.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    // The rows follow the class lists, each pupil's runs from the oldest, and the pupil in no list
    // comes last. Pupils without a run have no row. The markup in the last name stays as typed,
    // since a CSV needs only its quotes doubled.
    QCOMPARE(QString::fromUtf8(csv.mid(3)),
             QStringLiteral(
                 "клас;вучань;дата;час;камп'ютар;балы;секунды;адзнака\r\n"
                 "9a;Пятроў Пётр;2026-03-05;09:05;klas-2;17;412;9\r\n"
                 "9a;Пятроў Пётр;2026-03-06;09:00;klas-3;20;580;10\r\n"
                 "9a;Пятроў Пётр;2026-03-06;10:05;klas-1;14;500;7\r\n"
                 "9a;Іваноў Іван;2026-03-05;09:15;klas-1;8;600;4\r\n"
                 "9b;Коваль Ганна;2026-03-06;11:05;klas-2;12;333;6\r\n"
                 "9a;\"Невядомы \"\"Хто\"\" <b>&amp;\";2026-03-05;09:20;klas-1;20;300;10\r\n"));
}

void TestSheetProgram::itChangesNoFileItReads() {
    WriteClassroom(m_root().path());
    QDir(m_root().path()).mkdir("out");
    // The snapshot is taken after the output folder is made, so whatever differs later is the
    // program's work.
    const auto before = Snapshot(m_root().path());
    QTest::qWait(20); // a write would show in the modification times
    QCOMPARE(RunSheet({"-o", "out", "stick/klas-3", "shared"}, m_root().path()).exitCode, 1);
    // Each name the program may write is taken out, and remove() must find it exactly once, which
    // proves that it was written. What remains must equal the first snapshot, so an extra, changed
    // or deleted file fails the test.
    auto after = Snapshot(m_root().path());
    for (const char* written :
         {"sheet.html", "sheet.csv", "sheet-protocols-0.html", "sheet-protocols-1.html",
          "sheet-protocols-2.html", "sheet-lessons-1.html", "sheet-lessons-2.html"})
        QVERIFY2(after.remove(m_root().filePath("out/") + written) == 1, written);
    QCOMPARE(after, before);
}

void TestSheetProgram::thePageIsSelfContainedAndPrintable() {
    makeSheet();
    const QString page = QString::fromUtf8(ReadFileBytes(m_root().filePath("out/sheet.html")));
    // Each of these would make a browser run or fetch something. The whole source is searched
    // without regard to case, so a name or question with such text would also be found.
    for (const char* outside :
         {"<script", "http:", "https:", "src=", "url(", "@import", "<link", "onload", "<img"})
        QVERIFY2(!page.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    QVERIFY(page.contains("<html lang=\"be\">"));
    QVERIFY(page.contains("@page { size: A4"));
    QVERIFY(page.contains("@media print"));
    QVERIFY(page.contains("break-before: page"));
    // The main page has only the latest lesson of each class, so two classes give two charts.
    QCOMPARE(m_page->all("svg").size(), 2); // a chart per class
    QCOMPARE(m_page->all("style").size(), 1);
}

void TestSheetProgram::theCurrentFolderIsReadAndWrittenByDefault() {
    const QString folder = m_root().path();
    WriteBytes(folder + "/9a.kl", Cp1251Lines({"Пятроў Пётр"}));
    WriteBytes(folder + "/klas-1",
               Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9)}));
    // Without arguments the current folder is both read and written. Nothing in it is bad, so the
    // code is 0.
    QCOMPARE(RunSheet({}, folder).exitCode, 0);
    const QByteArray first = ReadFileBytes(folder + "/sheet.csv");
    QVERIFY(first.contains("klas-1;17;412;9"));
    // The folder named twice, once as the current folder, is read once.
    QCOMPARE(RunSheet({".", folder}, folder).exitCode, 0);
    QCOMPARE(ReadFileBytes(folder + "/sheet.csv"), first);
}

void TestSheetProgram::aClassListInUtf8IsReadAsThePupilsProgramReadsIt() {
    const QString folder = m_root().path();
    // The list is UTF-8 while the results are Windows-1251. The pupils match only if each file is
    // decoded in its own encoding.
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
    QCOMPARE(pupils[1].note, "няма выніку");
    // A list read in the wrong encoding would give other names, and the pupil with the result
    // would land here.
    QVERIFY(PupilsOf(*page->byId("unlisted")).isEmpty());
}

void TestSheetProgram::filesNamedInWindows1251AreRead() {
    // The file names are put together as bytes. Passed as a QString, they would be written in the
    // system's encoding and the test would lose its point.
    const QByteArray folder = QFile::encodeName(m_root().path());
    WriteRawName(folder + '/' + ToCp1251("9в.kl"), Cp1251Lines({"Пятроў Пётр"}));
    WriteRawName(folder + '/' + ToCp1251("клас-1"),
                 Cp1251Lines({Results("Пятроў Пётр (9в)", "2026-3-5 9:5", 17, 412, 9)}));
    QCOMPARE(RunSheet({}, m_root().path()).exitCode, 0);
    // After the byte-order mark and the heading comes the run. Both the class from the list's name
    // and the computer from the file's name must show as readable letters.
    QCOMPARE(
        QString::fromUtf8(ReadFileBytes(m_root().filePath("sheet.csv")).mid(3)).split("\r\n").at(1),
        "9в;Пятроў Пётр;2026-03-05;09:05;клас-1;17;412;9");
}

void TestSheetProgram::exitCodesTellWhatWasRead_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("sheetWritten");
    // The code is 0 when everything was read, 1 when a sheet was made but something was not read,
    // and 2 when no sheet was made.
    QTest::newRow("everything read") << QStringList{"-o", "out", "good"} << 0 << true;
    QTest::newRow("a bad line") << QStringList{"-o", "out", "bad"} << 1 << true;
    // Opening a named pipe to read waits until someone writes to it. A program that tried would
    // hang here until RunSheet gives up on it.
    QTest::newRow("named pipes as a results file, Protokol and a class list")
        << QStringList{"-o", "out", "good", "pipes"} << 1 << true;
    QTest::newRow("one of two folders missing")
        << QStringList{"-o", "out", "good", "none"} << 1 << true;
    QTest::newRow("no folder can be read") << QStringList{"-o", "out", "none"} << 2 << false;
    QTest::newRow("no output folder") << QStringList{"-o", "none", "good"} << 2 << false;
    QTest::newRow("output is a file") << QStringList{"-o", "good/klas-1", "good"} << 2 << false;
    // The system refuses new files in /proc even to root, so the row holds whoever runs the test,
    // which a folder with its write permission taken away would not.
    QTest::newRow("output folder takes no files")
        << QStringList{"-o", "/proc", "good"} << 2 << false;
    QTest::newRow("unknown option") << QStringList{"--colour", "good"} << 2 << false;
}

void TestSheetProgram::exitCodesTellWhatWasRead() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, sheetWritten);
    const QString root = m_root().path();
    // One good results line serves both folders; the bad one gets a second line that breaks off
    // after the date.
    const QByteArray run = Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9)});
    WriteBytes(root + "/good/9a.kl", Cp1251Lines({"Пятроў Пётр"}));
    WriteBytes(root + "/good/klas-1", run);
    WriteBytes(root + "/bad/klas-1", run + "Пятроў Пётр (9a) 2026-3-5\r\n");
    QDir(root).mkdir("pipes");
    // The pipes carry the names of the three kinds of input. They are made for each row, but only
    // the row that names their folder meets them.
    for (const char* name : {"klas-2", "Protokol", "9b.kl"})
        QVERIFY(mkfifo(QFile::encodeName(root + "/pipes/" + name).constData(), 0600) == 0);
    QDir(root).mkdir("out");
    const Outcome outcome = RunSheet(arguments, root);
    QTEST(outcome.exitCode, "exitCode");
    // Both files are there or neither is, so a failed run leaves no half of a sheet. The rows with
    // another output folder also expect nothing in "out".
    QCOMPARE(QFile::exists(root + "/out/sheet.html"), sheetWritten);
    QCOMPARE(QFile::exists(root + "/out/sheet.csv"), sheetWritten);
    // When no sheet is made, the teacher must be told why on the error output.
    if (outcome.exitCode == 2)
        QVERIFY(!outcome.err.isEmpty());
}

void TestSheetProgram::helpAndVersionAreShown() {
    const Outcome help = RunSheet({"--help"}, m_root().path());
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    QVERIFY(text.contains("Ужыванне: vornaly-sheet [-o ПАПКА] [--from ДАТА] [--to ДАТА] [ПАПКА…]"));
    QVERIFY(
        text.contains("Usage: vornaly-sheet [-o OUTDIR] [--from DATE] [--to DATE] [FOLDER...]"));
    // The program ran in this empty folder, which is where a sheet would go by default.
    QVERIFY(QDir(m_root().path()).isEmpty()); // help writes no sheet
    const Outcome version = RunSheet({"--version"}, m_root().path());
    QCOMPARE(version.exitCode, 0);
    // Only the name and the first part of the version are fixed, so a later 1.x passes as well.
    QVERIFY(version.out.startsWith("vornaly-sheet 1."));
}

void TestSheetProgram::linksAreNeitherReadNorWrittenThrough() {
    const QString root = m_root().path();
    WriteBytes(root + "/private/names.txt", Cp1251Lines({"Сакрэт Адзін", "Сакрэт Два"}));
    WriteBytes(root + "/private/results",
               Cp1251Lines({Results("Чужы Вучань (9a)", "2026-3-5 9:5", 20, 100, 10)}));
    // All the links to output names lead to this file; if the program wrote through one of them,
    // its text would change.
    WriteBytes(root + "/private/victim", "ахвяра");
    WriteBytes(root + "/share/9a.kl", Cp1251Lines({"Пятроў Пётр"}));
    WriteBytes(root + "/share/klas-1",
               Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9)}));
    // Three links take the three roles of an input: a class list, a results file and a protocol.
    // Their targets are well-formed, so only the refusal to follow links keeps them out of the
    // sheet.
    QVERIFY(QFile::link(root + "/private/names.txt", root + "/share/leak.kl"));
    QVERIFY(QFile::link(root + "/private/results", root + "/share/klas-9"));
    QVERIFY(QFile::link(root + "/private/results", root + "/share/Protokol"));
    // A pipe among the results files would hold up a program that opened it, as nobody writes to
    // it.
    QVERIFY(mkfifo(QFile::encodeName(root + "/share/klas-5").constData(), 0600) == 0);
    // By default the sheet goes into the folder read, where pupils may write.
    for (const char* name : {"sheet.html", "sheet.csv", "sheet-protocols-1.html"})
        QVERIFY(QFile::link(root + "/private/victim", root + "/share/" + name));

    const Outcome outcome = RunSheet({}, root + "/share");
    // The sheet is made from what remains, and the code tells that something was not read.
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(ReadFileBytes(root + "/private/victim"), QByteArray("ахвяра"));
    for (const char* name : {"sheet.html", "sheet.csv", "sheet-protocols-1.html"}) {
        const QFileInfo written(root + "/share/" + name);
        // isFile() follows a link, so the second check is needed: the program has to put a file of
        // its own in the link's place.
        QVERIFY2(written.isFile() && !written.isSymLink(), name);
    }
    const QByteArray html = ReadFileBytes(root + "/share/sheet.html");
    QVERIFY(!html.contains("Сакрэт"));
    QVERIFY(!html.contains("Чужы"));
    QVERIFY(!ReadFileBytes(root + "/share/sheet.csv").contains("Чужы"));
    QString error;
    const auto page = ReadHtmlTree(html, &error);
    QVERIFY2(page, qPrintable(error));
    QStringList rows;
    for (const HtmlNode* row : page->byId("not-read")->all("tr")) {
        if (!row->all("td").isEmpty())
            rows.append(row->textOf("file") + " | " + row->textOf("reason"));
    }
    rows.sort();
    // The links and the pipe are listed with different reasons. The three links with the names of
    // the program's output are not in the list.
    QCOMPARE(rows, (QStringList{"Protokol | спасылка на іншы файл: не чыталася",
                                "klas-5 | не звычайны файл (канал, прылада): не чытаўся",
                                "klas-9 | спасылка на іншы файл: не чыталася",
                                "leak.kl | спасылка на іншы файл: не чыталася"}));
    // The pupil's own results file was read as usual beside the refused ones.
    QCOMPARE(PupilsOf(*page->all("section", "class").first()).first().marks, QStringList{"9"});
}

void TestSheetProgram::copiesCountOnceWhateverTheirOrderOrName_data() {
    QTest::addColumn<QStringList>("folders");
    // The two rows swap the folders, so a copy is met before or after the file it equals, and the
    // figures must not depend on it.
    QTest::newRow("stick first") << QStringList{"stick/klas-3", "shared"};
    QTest::newRow("shared first") << QStringList{"shared", "stick/klas-3"};
}

void TestSheetProgram::copiesCountOnceWhateverTheirOrderOrName() {
    QFETCH(QStringList, folders);
    WriteClassroom(m_root().path());
    // A copy saved under the name a file manager gives it.
    QVERIFY(QFile::copy(m_root().filePath("stick/klas-3/klas-3"),
                        m_root().filePath("shared/klas-3 (1)")));
    QDir(m_root().path()).mkdir("out");
    QCOMPARE(RunSheet(QStringList{"-o", "out"} + folders, m_root().path()).exitCode, 1);
    QString error;
    const auto page = ReadHtmlTree(ReadFileBytes(m_root().filePath("out/sheet.html")), &error);
    QVERIFY2(page, qPrintable(error));
    // The run from klas-3 is now found three times: on the stick, in the shared folder and under
    // the new name. It counts once and the other two are copies.
    QCOMPARE(page->textOf("copies"),
             "Знойдзена яшчэ раз у копіях і ўлічана адзін раз: вынікаў 2, блокаў пратакола 1.");
    const QList<ShownPupil> petr = PupilsOf(*page->all("section", "class").first());
    // The two runs of the day remain two: a copy neither adds a try nor hides a real one.
    QCOMPARE(petr[0].scores, (QStringList{"20", "14"}));
    // Every block once: two of Пятроў, one of Іваноў, and Мароз's cut one.
    const QString protocols9a =
        QString::fromUtf8(ReadFileBytes(m_root().filePath("out/sheet-protocols-1.html")));
    // The attribute is matched to its closing quote, so blocks with a further class, such as those
    // cut short, would not be counted.
    QCOMPARE(protocols9a.count("<article class=\"block\">"), 3);
    const QStringList csv =
        QString::fromUtf8(ReadFileBytes(m_root().filePath("out/sheet.csv"))).split("\r\n");
    QCOMPARE(csv.size(), 8); // the heading, six runs, and after the last line end
}

void TestSheetProgram::runsWithoutTheirBlockOrLeftUnfinishedAreFlagged() {
    const QString folder = m_root().path();
    WriteBytes(folder + "/9a.kl", Cp1251Lines({"Пятроў Пётр", "Іваноў Іван", "Сідарава Алена"}));
    // The results file was renamed; its block names the computer that wrote it.
    WriteBytes(folder + "/klas-3 (1)",
               Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9),
                            Results("Сідарава Алена (9a)", "2026-3-5 9:7", 6, 300, 3)}));
    // The block matches the first run by pupil and moment but names klas-3, while the file is
    // called "klas-3 (1)". The run is kept, and the row says which computer the protocol gives.
    QStringList protocol = Block("Пятроў Пётр (9a)", "2026-3-5 9:5", "klas-3", 17, 412, 9);
    // Іваноў's run was left when the next pupil registered at klas-4.
    protocol += ProtocolBlock({"Іваноў Іван (9a)", "Заданне 1", "Вектар а = (3; 4). Знайдзіце |а|.",
                               "Адказ", "5", "Бал: 2 з 2",
                               "Іваноў Іван (9a) 2026-3-5 9:20 klas-4. Тэст пакінуты "
                               "нескончаным. Балы 2. Час 130 секунд.",
                               " "});
    // Сідарава's second run was left before its first task was answered.
    protocol += ProtocolBlock({"Сідарава Алена (9a) 2026-3-5 9:31 klas-3. Тэст пакінуты "
                               "нескончаным. Балы 0. Час 12 секунд.",
                               " "});
    WriteBytes(folder + "/Protokol", Cp1251Lines(protocol));
    const Outcome outcome = RunSheet({}, folder);
    QCOMPARE(outcome.exitCode, 0); // a run left unfinished is no block cut short
    QString error;
    const auto page = ReadHtmlTree(ReadFileBytes(folder + "/sheet.html"), &error);
    QVERIFY2(page, qPrintable(error));
    const HtmlNode& lesson = *page->all("section", "lesson").first();
    // The pupil who left his test unfinished has no mark and is not counted as tested.
    QCOMPARE(lesson.textOf("tested"), "2 з 3");
    const QList<ShownPupil> pupils = PupilsOf(lesson);
    QCOMPARE(pupils[0].computers, QStringList{"klas-3 (1)"});
    QCOMPARE(pupils[0].flags, QStringList{"пратакол: камп'ютар klas-3"});
    QCOMPARE(pupils[1].dates, QStringList{"09:20"});
    QCOMPARE(pupils[1].computers, QStringList{"klas-4"});
    QCOMPARE(pupils[1].scores, QStringList{"2"});
    QCOMPARE(pupils[1].seconds, QStringList{"130"});
    // The points and the time of the unfinished run are shown, but there is no mark to show.
    QCOMPARE(pupils[1].marks, QStringList{"—"});
    QCOMPARE(pupils[1].flags, QStringList{"тэст пакінуты нескончаным"});
    QCOMPARE(pupils[2].dates, (QStringList{"09:07", "09:31"}));
    // The finished run of 9:07 is in the results file but has no block; the one of 9:31 is known
    // only from the protocol. They stand together in the order of time.
    QCOMPARE(pupils[2].flags, (QStringList{"няма ў пратаколе", "тэст пакінуты нескончаным"}));
    // The dash for the second pupil differs from the "н" of a missed day: he was there but has no
    // mark. The third keeps her 3, for the unfinished run after it does not replace it.
    QCOMPARE(GridRows(*page->all("section", "class").first()),
             (QList<QStringList>{{"1", "Пятроў Пётр", "9", "9", "9"},
                                 {"2", "Іваноў Іван", "—", "—", "—"},
                                 {"3", "Сідарава Алена", "3", "3", "3"}}));
    const QString protocols = QString::fromUtf8(ReadFileBytes(folder + "/sheet-protocols-1.html"));
    QCOMPARE(protocols.count("<article class=\"block left\">"), 2);
    QVERIFY(protocols.contains("05.03.2026 09:20, тэст пакінуты нескончаным"));
    // The table for spreadsheets takes finished runs only, so a pupil with nothing but an
    // unfinished run is not in it.
    QVERIFY(!ReadFileBytes(folder + "/sheet.csv").contains("Іваноў"));
}

void TestSheetProgram::controlCharactersReachNoPageRaw() {
    const QString folder = m_root().path();
    // The name holds the codes 0, 1 and 0x1b and then 3000 letters, so a very long name is tried
    // at the same time.
    const QString planted = QString("Пят") + QChar(0) + "роў" + QChar(1) + QChar(0x1b) + "[2J" +
                            QString(3000, u'Ш') + " (9a)";
    WriteBytes(folder + "/klas-1", Cp1251Lines({Results(planted, "2026-3-5 9:5", 17, 412, 9)}));
    WriteBytes(folder + "/Protokol",
               Cp1251Lines(Block(planted, "2026-3-5 9:5", "klas-1", 17, 412, 9)));
    QCOMPARE(RunSheet({}, folder).exitCode, 0);
    // No class list is in the folder, so the protocol is on the page for pupils in no list, number
    // 0.
    for (const char* name : {"sheet.html", "sheet-protocols-0.html"}) {
        const QByteArray page = ReadFileBytes(folder + "/" + name);
        // A char may be signed, and the bytes of Cyrillic letters in UTF-8 would then be negative
        // and seem less than 0x20; uchar prevents that.
        for (const char c : page)
            QVERIFY2(uchar(c) >= 0x20 || c == '\n' || c == '\t', name);
        QVERIFY(QString::fromUtf8(page).contains(u"Пят\u2400роў\u2401\u241b[2J"));
    }
    const QByteArray csv = ReadFileBytes(folder + "/sheet.csv");
    // The table ends its lines with CR LF, so CR is allowed here and the tab is not.
    for (const char c : csv)
        QVERIFY(uchar(c) >= 0x20 || c == '\n' || c == '\r');
    QVERIFY(QString::fromUtf8(csv).contains(u"Пят\u2400роў\u2401\u241b[2J"));
}

void TestSheetProgram::daysChosenAreOneLesson() {
    WriteClassroom(m_root().path());
    QDir(m_root().path()).mkdir("out");
    const QStringList folders{"stick/klas-3", "shared"};
    QCOMPARE(
        RunSheet(QStringList{"-o", "out", "--from", "2026-03-05", "--to", "2026-03-06"} + folders,
                 m_root().path())
            .exitCode,
        1);
    QString error;
    auto page = ReadHtmlTree(ReadFileBytes(m_root().filePath("out/sheet.html")), &error);
    QVERIFY2(page, qPrintable(error));
    const HtmlNode* lesson = page->all("section", "lesson").first();
    // The days chosen are taken as one lesson, and its heading gives the first and the last of
    // them.
    QCOMPARE(lesson->all("h3").first()->text, "Урок 05.03.2026 – 06.03.2026");
    QCOMPARE(lesson->textOf("tested"), "2 з 3");
    QCOMPARE(lesson->textOf("mean"), "5,5"); // last marks 7 and 4
    // With several days in one lesson the time alone would not tell the runs apart, so the day is
    // shown too.
    QCOMPARE(PupilsOf(*lesson).first().dates,
             (QStringList{"05.03.2026 09:05", "06.03.2026 09:00", "06.03.2026 10:05"}));

    // With only --to given, the first day is open. The runs of the sixth fall away, and the mark
    // that counts goes back to 9.
    QCOMPARE(RunSheet(QStringList{"-o", "out", "--to", "2026-03-05"} + folders, m_root().path())
                 .exitCode,
             1);
    page = ReadHtmlTree(ReadFileBytes(m_root().filePath("out/sheet.html")), &error);
    QVERIFY2(page, qPrintable(error));
    lesson = page->all("section", "lesson").first();
    QCOMPARE(lesson->textOf("tested"), "2 з 3");
    QCOMPARE(PupilsOf(*lesson).first().marks, QStringList{"9"});
    // Each row ends with a line end, so counting these counts the rows. The run of the pupil in no
    // list is on the fifth as well and makes the third.
    QCOMPARE(QString::fromUtf8(ReadFileBytes(m_root().filePath("out/sheet.csv"))).count("\r\n"),
             4); // the heading and three runs of the fifth
    // The day must be given as year, month and day. The message repeats the option with its value,
    // so the teacher sees what to correct.
    const Outcome wrong = RunSheet({"--from", "5.3.2026"}, m_root().path());
    QCOMPARE(wrong.exitCode, 2);
    QVERIFY(QString::fromUtf8(wrong.err).contains("--from 5.3.2026"));
}

void TestSheetProgram::eachTaskShowsTheShareOfPointsTheClassEarned() {
    const QString folder = m_root().path();
    WriteBytes(folder + "/9a.kl", Cp1251Lines({"Пятроў Пётр", "Іваноў Іван"}));
    WriteBytes(folder + "/klas-1",
               Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-5 9:5", 2, 100, 1),
                            Results("Іваноў Іван (9a)", "2026-3-5 9:10", 1, 90, 0),
                            Results("Пятроў Пётр (9a)", "2026-3-5 9:30", 5, 200, 3)}));
    // The numbers differ from pupil to pupil, but the sentence is the same. The task's row must be
    // found by this wording with the numbers left out.
    const QString modulus = "Вектар а = (%1; %2). Знайдзіце |а|.";
    QStringList protocol = BlockWithTasks(
        "Пятроў Пётр (9a)", "2026-3-5 9:5", "klas-1",
        {{1, modulus.arg(3).arg(4), {"5"}, 2, 2}, {2, "Памножце вектар а на 3.", {"(9; 1)"}, 0, 2}},
        100, 1);
    protocol += BlockWithTasks("Іваноў Іван (9a)", "2026-3-5 9:10", "klas-1",
                               {{1, modulus.arg(6).arg(-8), {"14"}, 1, 2}}, 90, 0);
    // Only a pupil's last run of the lesson counts: his first one above does not.
    protocol += BlockWithTasks("Пятроў Пётр (9a)", "2026-3-5 9:30", "klas-1",
                               {{1, modulus.arg("-1,5").arg(2), {"2,5"}, 2, 2},
                                {2, "Памножце вектар а на -2.", {"(-2; 4)", "(1; 1)"}, 3, 4}},
                               200, 3);
    WriteBytes(folder + "/Protokol", Cp1251Lines(protocol));
    QCOMPARE(RunSheet({}, folder).exitCode, 0);
    QString error;
    const auto page = ReadHtmlTree(ReadFileBytes(folder + "/sheet.html"), &error);
    QVERIFY2(page, qPrintable(error));
    const HtmlNode* tasks = page->all("table", "tasks").first();
    QList<QStringList> rows;
    for (const HtmlNode* row : tasks->all("tbody").first()->all("tr"))
        rows.append(Texts(row->all("td")));
    // The first task earned 2 of 2 and 1 of 2, so 3 of 4 or 75 %. The second was reached by one
    // pupil only, with 3 of 4. If the earlier run counted as well, the figures would be 5 of 6 and
    // 3 of 6.
    QCOMPARE(rows,
             (QList<QStringList>{{"1.1", "Вектар а = (…; …). Знайдзіце |а|.", "2", "3 з 4", "75 %"},
                                 {"2.1", "Памножце вектар а на ….", "1", "3 з 4", "75 %"}}));
    // The pupil's answers as a table of task, answer and points.
    const auto protocols = ReadHtmlTree(ReadFileBytes(folder + "/sheet-protocols-1.html"), &error);
    QVERIFY2(protocols, qPrintable(error));
    // The blocks go from the oldest, so place 1 is the pupil's second run.
    const HtmlNode* last = protocols->all("article", "block")[1];
    QList<QStringList> answers;
    for (const HtmlNode* row : last->all("tbody").first()->all("tr"))
        answers.append(Texts(row->all("td")));
    // Two answers to one task stay in one cell, each on its own line.
    QCOMPARE(answers, (QList<QStringList>{
                          {"1.1", modulus.arg("-1,5").arg(2), "2,5", "—", "2 з 2"},
                          {"2.1", "Памножце вектар а на -2.", "(-2; 4)\n(1; 1)", "—", "3 з 4"}}));
    // Only the task with 3 of 4 points is marked as lost; the one with full points is not.
    QCOMPARE(last->all("tr", "lost").size(), 1);
}

void TestSheetProgram::aFolderWithNothingToReadMakesNoSheet_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("named"); // in the message
    QTest::newRow("an empty folder") << QStringList{"empty"} << "empty";
    QTest::newRow("no results and no class lists") << QStringList{"notes"} << "notes";
    QTest::newRow("a folder that does not exist") << QStringList{"nowhere"} << "nowhere";
    // With both folders missing there is no sheet, and the message must get as far as the second
    // name. One missing folder beside a good one still gives a sheet with code 1.
    QTest::newRow("two folders, neither there")
        << QStringList{"nowhere", "elsewhere"} << "elsewhere";
}

void TestSheetProgram::aFolderWithNothingToReadMakesNoSheet() {
    QFETCH(QStringList, folders);
    QFETCH(QString, named);
    const QString root = m_root().path();
    QDir(root).mkdir("empty");
    QDir(root).mkdir("out");
    // The folder is not empty, but its only file is neither a results file nor a class list.
    WriteBytes(root + "/notes/notes.txt", Cp1251Lines({"Спіс спраў на чацвер"}));
    const Outcome outcome = RunSheet(QStringList{"-o", "out"} + folders, root);
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(QString::fromUtf8(outcome.err).contains(named), outcome.err.constData());
    // The line that says everything was read must not appear when there was nothing to read, on
    // either output.
    QVERIFY(!QString::fromUtf8(outcome.out + outcome.err).contains("Усё прачытана"));
    QVERIFY(!QFile::exists(root + "/out/sheet.html"));
}

void TestSheetProgram::aFirstDayAfterTheLastIsRefused() {
    WriteClassroom(m_root().path());
    QDir(m_root().path()).mkdir("out");
    const Outcome outcome = RunSheet(
        {"-o", "out", "--from", "2026-03-06", "--to", "2026-03-05", "shared"}, m_root().path());
    QCOMPARE(outcome.exitCode, 2);
    const QString message = QString::fromUtf8(outcome.err);
    // Both days are named, so that the teacher can see which of them is wrong.
    QVERIFY2(message.contains("2026-03-06") && message.contains("2026-03-05"), qPrintable(message));
    QVERIFY(!QFile::exists(m_root().filePath("out/sheet.html")));
}

void TestSheetProgram::daysChosenKeepAColumnADay() {
    WriteClassroom(m_root().path());
    QDir(m_root().path()).mkdir("out");
    QCOMPARE(RunSheet({"-o", "out", "--from", "2026-03-05", "--to", "2026-03-06", "stick/klas-3",
                       "shared"},
                      m_root().path())
                 .exitCode,
             1);
    const auto page = ReadPage(m_root().filePath("out/sheet.html"));
    QVERIFY(page);
    const HtmlNode& class9a = *page->all("section", "class").first();
    QStringList days;
    // The grid is the same as without chosen days: taking the days as one lesson changes the
    // lesson's section but not the columns.
    QCOMPARE(GridRows(class9a, &days),
             (QList<QStringList>{{"1", "Пятроў Пётр", "9", "7 (2)", "7", "10"},
                                 {"2", "Іваноў Іван", "4", "н", "4", "4"},
                                 {"3", "Сідарава Алена", "н", "н", "—", "—"}}));
    QCOMPARE(days, (QStringList{"05.03", "06.03"}));
    // Пятроў tried twice on the sixth, once on the fifth: two tries, not three.
    const QList<ShownPupil> pupils = PupilsOf(*class9a.all("section", "lesson").first());
    // The note gives the day of the two tries, since the lesson covers several days.
    QCOMPARE(pupils[0].note, "06.03: 2 спробы");
    // The lesson lists all three runs of the two days, so the last one is row 2, not row 1 as on
    // the sixth alone.
    QCOMPARE(pupils[0].counted, QList<int>{2}); // the last try of the days chosen
}

void TestSheetProgram::everyLessonOfTheGridHasItsOwnSection() {
    makeSheet();
    const HtmlNode& class9a = *m_page->all("section", "class").first();
    // Each day's heading holds one link, so two days give two links, the oldest first.
    const QList<const HtmlNode*> links = class9a.all("table", "grid").first()->all("a");
    QCOMPARE(links.size(), 2);
    const QString href = links.first()->attributes.value("href"); // the fifth
    // The part before the # is the page with the lessons of the first class; the part after it is
    // the id of the section.
    QCOMPARE(href.section('#', 0, 0), "sheet-lessons-1.html");
    const auto lessons = ReadPage(m_root().filePath("out/" + href.section('#', 0, 0)));
    QVERIFY(lessons);
    const HtmlNode* fifth = lessons->byId(href.section('#', 1));
    QVERIFY(fifth);
    QCOMPARE(fifth->all("h3").first()->text, "Урок 05.03.2026");
    // The figures of the fifth are worked out for that day alone: marks 9 and 4 give a mean of
    // 6,5, and the later marks of the sixth do not enter.
    QCOMPARE(fifth->textOf("tested"), "2 з 3");
    QCOMPARE(fifth->textOf("mean"), "6,5");
    QCOMPARE(ChartCounts(*fifth), (QList<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}));
    const QList<ShownPupil> pupils = PupilsOf(*fifth);
    QCOMPARE(pupils.size(), 3);
    QCOMPARE(pupils[0].dates, QStringList{"09:05"});
    QCOMPARE(pupils[0].marks, QStringList{"9"});
    QCOMPARE(pupils[1].marks, QStringList{"4"});
    QCOMPARE(pupils[2].note, "няма выніку");
    // The latest lesson is there too, and the main page's section is the same.
    QVERIFY(lessons->byId(links.last()->attributes.value("href").section('#', 1)));
    QCOMPARE(PupilsOf(*class9a.all("section", "lesson").first())[0].note, "2 спробы");
}

void TestSheetProgram::theGridIsGroupedByMonth() {
    const QString folder = m_root().path();
    WriteBytes(folder + "/9a.kl", Cp1251Lines({"Пятроў Пётр", "Іваноў Іван"}));
    // Two lessons in February and one in March, with a pupil missing on 27 February, give two
    // tables and an "н" in the first.
    WriteBytes(folder + "/klas-1",
               Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-2-26 9:5", 17, 412, 9),
                            Results("Іваноў Іван (9a)", "2026-2-27 9:5", 8, 600, 4),
                            Results("Пятроў Пётр (9a)", "2026-3-5 9:5", 12, 500, 6)}));
    QCOMPARE(RunSheet({}, folder).exitCode, 0);
    const auto page = ReadPage(folder + "/sheet.html");
    QVERIFY(page);
    const QList<const HtmlNode*> months = page->all("table", "grid");
    QCOMPARE(months.size(), 2);
    QCOMPARE(months[0]->all("caption").first()->text.trimmed(), "Люты 2026");
    QCOMPARE(Texts(months[0]->all("th", "day")), (QStringList{"26.02", "27.02"}));
    QCOMPARE(Texts(months[1]->all("th", "day")), QStringList{"05.03"});
    // An older month ends with its last day; it has no cells for the last and the best mark.
    QCOMPARE(Texts(months[0]->all("tbody").first()->all("tr").first()->all("td")),
             (QStringList{"1", "Пятроў Пётр", "9", "н"}));
    // The last and the best mark close the newest month's table.
    QCOMPARE(Texts(months[1]->all("tbody").first()->all("tr").first()->all("td")),
             (QStringList{"1", "Пятроў Пётр", "6", "6", "9"}));
}

namespace {
// Pupils of 9a, each with a run of the program's own task bank on klas-1 on
// the fifth of March, some with a wrong answer somewhere.
QList<PlayedRuns::PlayedRun> WritePlayedClass(const QString& folder, int pupils) {
    QStringList names, results, protocol;
    QList<PlayedRuns::PlayedRun> runs;
    // The number of the pupil is also the minute of his run, so no two runs share a moment. A
    // QTime has minutes 0 to 59 only, so at most 60 pupils can be asked for.
    for (int i = 0; i < pupils; ++i) {
        const QString name = QStringLiteral("Вучань %1").arg(i + 1);
        names << name;
        const QDateTime moment(QDate(2026, 3, 5), QTime(9, i));
        // Play gets the same arguments each time the test runs, with no clock or chance in them.
        // The last one is -1 for every third pupil, beginning with the first, and i % 10 for the
        // others.
        runs << PlayedRuns::Play(name + " (9a)", "klas-1", moment, std::uint32_t(100 + i),
                                 i % 3 == 0 ? -1 : i % 10);
        results << runs.last().resultsLine;
        protocol << runs.last().block;
    }
    // The list, the results and the protocol are written from the same runs, so each result has
    // its block and no row should be flagged.
    WriteBytes(folder + "/9a.kl", Cp1251Lines(names));
    WriteBytes(folder + "/klas-1", Cp1251Lines(results));
    WriteBytes(folder + "/Protokol", Cp1251Lines(protocol));
    return runs;
}

// "1.1" … "3.4": a task by its group and its place in the group.
QStringList PlacesOf(const PlayedRuns::PlayedRun& run) {
    QStringList places;
    // Group 0 stands for "no task yet", so the first task begins a new group and gets place 1.
    int group = 0, place = 0;
    for (const PlayedRuns::PlayedTask& task : run.tasks) {
        // Tasks of the groups 1, 1, 2 get the places 1.1, 1.2 and 2.1. This needs the tasks of a
        // group to follow each other: a group met again later would start from 1 anew.
        place = task.group == group ? place + 1 : 1;
        group = task.group;
        places << QStringLiteral("%1.%2").arg(group).arg(place);
    }
    return places;
}
} // namespace

void TestSheetProgram::tasksOfRealRunsFallIntoOneRowEach() {
    const QList<PlayedRuns::PlayedRun> runs = WritePlayedClass(m_root().path(), 24);
    // Counts in how many runs each place came up. This is taken from the played runs and not from
    // the page, so that the two can be compared.
    QMap<QString, int> reached;
    for (const PlayedRuns::PlayedRun& run : runs)
        for (const QString& place : PlacesOf(run))
            ++reached[place];
    // Checked before the program runs: if the 24 runs did not reach all nine places, the list of
    // rows expected below could not hold.
    QCOMPARE(reached.size(), 9); // every task of the bank was asked
    QCOMPARE(RunSheet({}, m_root().path()).exitCode, 0);
    const auto page = ReadPage(m_root().filePath("sheet.html"));
    QVERIFY(page);
    const HtmlNode* tasks = page->all("table", "tasks").first();
    QStringList places, kinds;
    QMap<QString, int> answered;
    for (const HtmlNode* row : tasks->all("tbody").first()->all("tr")) {
        places << row->textOf("place");
        kinds << row->textOf("question");
        answered[row->textOf("place")] = row->textOf("answered").toInt();
    }
    QCOMPARE(places, (QStringList{"1.1", "1.2", "1.3", "2.1", "2.2", "3.1", "3.2", "3.3", "3.4"}));
    // For each place the page must give as many answers as there were runs that came to it.
    QCOMPARE(answered, reached);
    // Nine rows must have nine different wordings, none of them empty. Two equal ones would mean
    // that one task had been split over two rows.
    kinds.removeDuplicates();
    QCOMPARE(kinds.size(), 9);
    QVERIFY(!kinds.contains(""));
}

void TestSheetProgram::protocolsShowTheRightAnswerOfTheGrading() {
    const QList<PlayedRuns::PlayedRun> runs = WritePlayedClass(m_root().path(), 12);
    QCOMPARE(RunSheet({}, m_root().path()).exitCode, 0);
    const auto page = ReadPage(m_root().filePath("sheet-protocols-1.html"));
    QVERIFY(page);
    const QList<const HtmlNode*> blocks = page->all("article", "block");
    QCOMPARE(blocks.size(), runs.size());
    // Each pupil has one run and they are in list order, so block b belongs to run b.
    for (qsizetype b = 0; b < runs.size(); ++b) {
        const PlayedRuns::PlayedRun& run = runs[b];
        // The pupil line heads the block, and is no line of its own below.
        QCOMPARE(blocks[b]->textOf("pupil-line"), QStringLiteral("Вучань %1 (9a)").arg(b + 1));
        // A pupil line left among the lines of the block would make this two.
        QCOMPARE(blocks[b]->all("p", "line").size(), 1); // the summary alone
        const QList<const HtmlNode*> rows = blocks[b]->all("tbody").first()->all("tr");
        QCOMPARE(rows.size(), run.tasks.size());
        const QStringList places = PlacesOf(run);
        for (qsizetype t = 0; t < rows.size(); ++t) {
            const TaskContentRecord& task = run.tasks[t].content;
            const QString right = rows[t]->textOf("right");
            QCOMPARE(rows[t]->textOf("place"), places[t]);
            QCOMPARE(rows[t]->textOf("question"), task.Question);
            // These tasks keep their pictures out of the text: the question is the record's
            // default one or asks about a drawing. The text alone cannot give the right answer, so
            // a dash is expected.
            const bool sameQuestionAnyPicture = task.Question == TaskContentRecord{}.Question ||
                                                task.Question.startsWith("На якім рысунку");
            if (sameQuestionAnyPicture) {
                QCOMPARE(right, "—"); // the picture is not in the protocol
                continue;
            }
            // The answer shown as right earns the task's full points by the grading itself.
            AnswerState answer;
            if (task.Kind == akNumber) {
                answer.Input1 = right;
            } else {
                // Several right options are shown one to a line, so a task with two of them gives
                // a list of two.
                const QStringList options = right.split('\n');
                // The positions count from 1 and are those the pupil saw. DisplayOrder leads from
                // a position to the option's own number, so without it the wrong boxes would be
                // ticked.
                for (int position = 1; position <= task.OptionCount; ++position) {
                    const bool shown =
                        options.contains(task.OptionText[task.DisplayOrder[position]]);
                    // Both fields are set alike, so the answer is complete whether the grading
                    // looks at the ticked boxes or at the chosen option.
                    answer.Checked[position] = answer.Chosen[position] = shown;
                }
            }
            const AnswerEvaluation graded = EvaluateAnswer(task, answer);
            QVERIFY2(graded.outcome == AnswerOutcome::Evaluated && graded.points == task.TaskPoints,
                     qPrintable(task.Question + " → " + right));
        }
    }
}

void TestSheetProgram::aProtocolOfManyPiecesIsReadToItsLastBlock() {
    const QString folder = m_root().path();
    WriteBytes(folder + "/9a.kl", Cp1251Lines({"Пятроў Пётр"}));
    const QString padding(800, u'ш');
    QStringList protocol;
    for (int i = 0; i < 2000; ++i) {
        // Each run has its own minute: 60 minutes in each of 10 hours make 600 runs a day. The
        // last, i = 1999, falls on day 1 + 3 = 4, hour 8 + 33 % 10 = 11 and minute 19.
        const QString stamp =
            QStringLiteral("2026-3-%1 %2:%3").arg(1 + i / 600).arg(8 + i / 60 % 10).arg(i % 60);
        protocol += Block("Пятроў Пётр (9a)", stamp, "klas-1", 20, 100 + i % 500, 10);
        // The long line goes in before the last three lines of the block just added, so each block
        // grows while its end stays as it was.
        protocol.insert(protocol.size() - 3, padding);
    }
    WriteBytes(folder + "/Protokol", Cp1251Lines(protocol));
    // The padding takes one byte a letter, and 2000 times 800 is 1600000 bytes, more than the
    // 1572864 asked for. If the blocks got smaller, this check would tell that the file no longer
    // tests reading in pieces.
    QVERIFY(QFileInfo(folder + "/Protokol").size() > 1.5 * (1 << 20));
    // The only result belongs to the last block: 4 March, 11:19 and 100 + 1999 % 500 = 599
    // seconds. A change in the loop's numbers must be repeated here.
    WriteBytes(folder + "/klas-1",
               Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-4 11:19", 20, 599, 10)}));
    const Outcome outcome = RunSheet({}, folder);
    QVERIFY2(outcome.exitCode == 0, outcome.err.constData());
    const QString protocols = QString::fromUtf8(ReadFileBytes(folder + "/sheet-protocols-1.html"));
    // A block lost or cut in two where one piece of the file ends and the next begins would change
    // this number.
    QCOMPARE(protocols.count("<article class=\"block\">"), 2000);
    QVERIFY(protocols.contains("04.03.2026 11:19, klas-1"));
    const auto page = ReadPage(folder + "/sheet.html");
    QVERIFY(page);
    // The single empty flag says two things: the last block was found and matched to its run, and
    // the other blocks added no rows of their own to the lesson.
    QCOMPARE(PupilsOf(*page->all("section", "lesson").first())[0].flags, QStringList{""});
}

QTEST_GUILESS_MAIN(TestSheetProgram)
#include "tst_sheetprogram.moc"
