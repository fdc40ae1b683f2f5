/*
 * Streams the finished sheet out as HTML text through a TextSink, in document order and in one
 * pass. HtmlWriter produces the main page and ProtocolPageWriter a page of protocols; both hold
 * references to a Sheet or its rows and to the SheetInputs, and follow the indexes kept in the
 * rows back to the recorded runs and protocol blocks. The pages are tied together by file names
 * and by element ids (class-N, unlisted, pupil-N), which both writers must spell alike. Text taken
 * from the inputs is escaped where it is written, since the sink and Cell receive ready markup.
 */
#include "sheet/htmlsheet.h"

#include "sheet/folderreader.h"
#include "sheet/htmlstyle.h"
#include "sheet/htmltext.h"
#include "sheet/markchart.h"
#include "sheet/protocoltasks.h"
#include "sheet/sheettexts.h"
#include "sheet/stamptext.h"
#include "sheet/textsink.h"
#include "testrun/resultslineparser.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Day cuts the first ten characters off this text and pupilRows drops the first eleven to keep the
// clock, so both depend on the layout of StampText: ten characters of date, one separator, then
// the time.
QString Moment(const QDateTime& moment) {
    return StampText(moment);
}

// An invalid QTime beside a valid date makes QDateTime take midnight, which does not matter here
// because the time is cut off again.
QString Day(QDate date) {
    return StampText(QDateTime(date, QTime())).left(10);
}

// A lesson that begins and ends on the same day gets that one date; otherwise both ends are named
// with a dash between them.
QString LessonTitle(const Lesson& lesson) {
    return lesson.from == lesson.to ? Day(lesson.from)
                                    : Day(lesson.from) + QStringLiteral(" – ") + Day(lesson.to);
}

// "." tells the teacher nothing on paper: the folders as full paths.
QString AbsoluteFolders(const QStringList& folders) {
    // A relative folder is resolved against the working directory, and cleanPath then removes the
    // "." that would remain at the end: "." within /data/tests becomes "/data/tests". The result
    // is plain text, which the caller escapes.
    QStringList paths;
    for (const QString& folder : folders)
        paths.append(
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())));
    return paths.join(QStringLiteral(", "));
}

// A negative mark stands for no mark and becomes a dash; 0 is printed as a number.
QString MarkText(int mark) {
    return mark < 0 ? QStringLiteral("—") : QString::number(mark);
}

// The title is filled in before the style sheet is appended, so arg() never searches the CSS, with
// its many percent signs, for place markers. The title is escaped here, so callers pass it raw.
// The body stays open: the writer's write() closes it.
QString PageHead(const QString& title) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"be\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                          "<title>%1</title>\n<style>")
               .arg(Escaped(title)) +
           QString::fromUtf16(HtmlStyle) + QStringLiteral("</style>\n</head>\n<body>\n");
}

// What the pupil's row says of one run beside its figures.
QString RunFlags(const SheetRun& run, const SheetInputs& inputs) {
    // More than one flag can apply to the same run, and they come out in this order. The result is
    // markup, with the computer's name already escaped, so it must be added to a cell after
    // escaping the cell's own text and not before.
    QStringList flags;
    if (!run.finished())
        flags.append(SheetTexts::LeftUnfinished());
    if (run.noBlock)
        flags.append(SheetTexts::NoBlock());
    if (!run.blockComputer.isEmpty())
        flags.append(SheetTexts::BlockNamesComputer() + u' ' + Escaped(run.blockComputer));
    Q_UNUSED(inputs);
    QString text;
    for (const QString& flag : std::as_const(flags))
        text += QStringLiteral("<span class=\"flag\">%1</span>").arg(flag);
    return text;
}

// Keeps references to the sheet and the inputs, so both must outlive the writer. The private
// methods append to the one sink m_out, which makes the order of the calls the order of the page.
class HtmlWriter {
public:
    HtmlWriter(const Sheet& sheet, const SheetInputs& inputs, QIODevice& device,
               const std::function<void(qint64)>& written)
        : m_sheet(sheet), m_inputs(inputs), m_out(device, written) {}

    // The header links to the class sections, "unlisted" and "not-read" before they are written,
    // so those sections must follow even when they have nothing to list. flush() comes before
    // allWritten(), so that the answer covers the end of the page too.
    bool write(const QDateTime& made) {
        m_out << PageHead(SheetTexts::Title());
        header(made);
        for (const ClassSheet& sheetClass : m_sheet.classes)
            classSection(sheetClass);
        unlistedSection();
        notReadSection();
        otherFilesSection();
        m_out << u"</body>\n</html>\n";
        m_out.flush();
        return m_out.allWritten();
    }

private:
    void header(const QDateTime& made) {
        m_out << u"<header>\n<h1>" << SheetTexts::Title() << u"</h1>\n<p class=\"made\">"
              << SheetTexts::Made() << u" " << Moment(made) << u". " << SheetTexts::Folders()
              << u": " << Escaped(AbsoluteFolders(m_inputs.folders)) << u"; "
              << SheetTexts::ResultsFiles() << u": " << QString::number(m_inputs.resultsFiles)
              << u", " << SheetTexts::Runs() << u": " << QString::number(m_inputs.runs.size())
              << u".</p>\n";
        // One kind of copy is enough to show the line, and then both counts are given, even if one
        // of them is 0.
        if (m_inputs.copiedRuns > 0 || m_inputs.copiedBlocks > 0)
            m_out << u"<p class=\"copies\">" << SheetTexts::Copies() << u" "
                  << QString::number(m_inputs.copiedRuns) << u", " << SheetTexts::CopiedBlocks()
                  << u" " << QString::number(m_inputs.copiedBlocks) << u".</p>\n";
        if (!m_inputs.notRead.isEmpty())
            m_out << u"<p class=\"notice\">" << SheetTexts::NotReadNotice()
                  << u" <a href=\"#not-read\">" << QString::number(m_inputs.notRead.size())
                  << u"</a></p>\n";
        m_out << u"<nav><ul>\n";
        // The page number goes in first and the two texts together in one call. With a call for
        // each, a class name containing something like "%3" would itself be taken for a place
        // marker.
        for (const ClassSheet& sheetClass : m_sheet.classes)
            m_out << QStringLiteral("<li><a href=\"#class-%1\">%2 %3</a></li>\n")
                         .arg(sheetClass.page)
                         .arg(SheetTexts::Class(), Escaped(sheetClass.className));
        m_out << u"<li><a href=\"#unlisted\">" << SheetTexts::Unlisted() << u"</a></li>\n"
              << u"<li><a href=\"#not-read\">" << SheetTexts::NotRead() << u"</a></li>\n"
              << u"</ul></nav>\n</header>\n";
    }

    void classSection(const ClassSheet& sheetClass) {
        m_out << QStringLiteral("<section class=\"class\" id=\"class-%1\">\n").arg(sheetClass.page)
              << u"<h2>" << SheetTexts::Class() << u" " << Escaped(sheetClass.className)
              << u"</h2>\n"
              << u"<p class=\"source\">" << SheetTexts::ClassLists() << u": "
              << Escaped(sheetClass.files.join(QStringLiteral(", ")))
              << QStringLiteral("<span class=\"protocols\">; <a href=\"%1\">%2</a></span>")
                     .arg(ProtocolPageName(sheetClass.page), SheetTexts::ProtocolsLink())
              << u"</p>\n";
        // The lessons are stored newest first (lessonGrid turns them round), so first() is the
        // latest one, and it alone gets the detailed table. A class without lessons passes empty
        // figures, whose invalid date tells lessonSection that there is no lesson.
        if (!sheetClass.lessons.isEmpty())
            lessonSection(sheetClass, sheetClass.lessons.first());
        else
            lessonSection(sheetClass, LessonFigures{});
        lessonGrid(sheetClass);
        m_out << u"</section>\n";
    }

    void lessonSection(const ClassSheet& sheetClass, const LessonFigures& figures) {
        const MarkStatistics& marks = figures.statistics;
        // Without a valid first day there is no lesson: the heading stays without a date,
        // pupilTable gets a null lesson and so lists whatever runs the pupils have, and the task
        // table is left out.
        const bool any = figures.lesson.from.isValid();
        m_out << u"<section class=\"lesson\">\n<h3>" << SheetTexts::Lesson()
              << (any ? QStringLiteral(" ") + LessonTitle(figures.lesson) : QString()) << u"</h3>\n"
              << u"<div class=\"summary\">\n<table class=\"figures\">\n"
              << u"<tr><th>" << SheetTexts::Tested() << u"</th><td class=\"tested\">"
              << QString::number(marks.tested) << u" " << SheetTexts::Of() << u" "
              << QString::number(sheetClass.pupils.size()) << u"</td></tr>\n";
        // With nobody tested there is no mean or median to show, so the two rows are dropped. The
        // chart is still drawn.
        if (marks.tested > 0)
            m_out << u"<tr><th>" << SheetTexts::Mean() << u"</th><td class=\"mean\">"
                  << Decimal(marks.mean) << u"</td></tr>\n<tr><th>" << SheetTexts::Median()
                  << u"</th><td class=\"median\">" << Decimal(marks.median) << u"</td></tr>\n";
        m_out << u"</table>\n<figure>" << MarkChartSvg(marks) << u"<figcaption>"
              << SheetTexts::Distribution() << u"</figcaption></figure>\n</div>\n";
        pupilTable(sheetClass.pupils, sheetClass.page, any ? &figures.lesson : nullptr);
        if (any)
            taskTable(figures.tasks);
        m_out << u"</section>\n";
    }

    void taskTable(const QList<TaskShare>& tasks) {
        m_out << u"<h4>" << SheetTexts::Tasks() << u"</h4>\n";
        if (tasks.isEmpty()) {
            m_out << u"<p class=\"no-tasks\">" << SheetTexts::NoTasks() << u"</p>\n";
            return;
        }
        m_out << u"<table class=\"tasks\">\n<thead><tr><th>" << SheetTexts::Group() << u"</th><th>"
              << SheetTexts::Question() << u"</th><th>" << SheetTexts::Answered() << u"</th><th>"
              << SheetTexts::PointsEarned() << u"</th><th>" << SheetTexts::Share()
              << u"</th></tr></thead>\n<tbody>\n";
        for (const TaskShare& task : tasks) {
            // Whole percent, rounded to the nearest by adding half the divisor first: 2 of 3
            // points gives (200 + 1) / 3 = 67. A task with no points to earn shows 0 rather than
            // dividing by zero. The same number sets the width of the bar, and below 50 the cell
            // gets the "low" colour.
            const int percent =
                task.outOf > 0 ? (task.points * 100 + task.outOf / 2) / task.outOf : 0;
            m_out << u"<tr>" << Cell("group", QString::number(task.group))
                  << Cell("question", Escaped(task.wording))
                  << Cell("answered", QString::number(task.answered))
                  << Cell("points", QStringLiteral("%1 %2 %3")
                                        .arg(QString::number(task.points), SheetTexts::Of(),
                                             QString::number(task.outOf)))
                  << QStringLiteral("<td class=\"share%1\"><span class=\"bar\" "
                                    "style=\"width:%2%\"></span>%2 %</td>")
                         .arg(percent < 50 ? QStringLiteral(" low") : QString())
                         .arg(percent)
                  << u"</tr>\n";
        }
        m_out << u"</tbody>\n</table>\n";
    }

    // `page` is 0 for pupils in no class list, and `lesson` is null when runs are not to be
    // limited to one lesson. The eight columns here must match the cells written by pupilRows in
    // number and order, and the heading for clock or date must follow the same one-day test as
    // there.
    void pupilTable(const QList<PupilRow>& pupils, int page, const Lesson* lesson) {
        m_out << u"<table class=\"pupils\">\n<colgroup><col class=\"no\"/><col class=\"name\"/>"
                 u"<col class=\"date\"/><col class=\"computer\"/><col class=\"score\"/>"
                 u"<col class=\"seconds\"/><col class=\"mark\"/><col class=\"note\"/>"
                 u"</colgroup>\n<thead><tr><th>"
              << SheetTexts::Number() << u"</th><th>" << SheetTexts::Pupil() << u"</th><th>"
              << (lesson && lesson->from == lesson->to ? SheetTexts::Clock()
                                                       : SheetTexts::DateTime())
              << u"</th><th>" << SheetTexts::Computer() << u"</th><th>" << SheetTexts::Score()
              << u"</th><th>" << SheetTexts::Seconds() << u"</th><th>" << SheetTexts::Mark()
              << u"</th><th>" << SheetTexts::Note() << u"</th></tr></thead>\n";
        for (qsizetype i = 0; i < pupils.size(); ++i)
            pupilRows(pupils[i], int(i + 1), page, lesson);
        m_out << u"</table>\n";
    }

    // One pupil is one tbody with a table row per run, or a single row of dashes when there is
    // none. The tbody keeps his rows together on paper and carries the id and the "absent" class.
    void pupilRows(const PupilRow& pupil, int number, int page, const Lesson* lesson) {
        // The list holds pointers to runs owned by the pupil's row, so it must not outlive
        // `pupil`.
        QList<const SheetRun*> runs;
        if (lesson)
            runs = RunsIn(pupil, *lesson);
        else
            for (const SheetRun& run : pupil.runs)
                runs.append(&run);
        // The spanning cells need at least one row, also for an absent pupil.
        const int rows = std::max<int>(1, int(runs.size()));
        // Within a lesson of one day the day stands in its heading.
        const bool oneDay = lesson && lesson->from == lesson->to;
        // The main page holds many pupil tables, so the id includes the class: the fifth pupil of
        // class 2 is row-2-5, the fifth unlisted one row-u-5.
        const QString rowId = page > 0 ? QStringLiteral("row-%1-%2").arg(page).arg(number)
                                       : QStringLiteral("row-u-%1").arg(number);
        m_out << QStringLiteral("<tbody class=\"pupil%1\" id=\"%2\">")
                     .arg(runs.isEmpty() ? QStringLiteral(" absent") : QString(), rowId);
        // An unlisted pupil has no name from a class list, so his own line is shown instead. It is
        // escaped before the link is put round it; the other way round the link itself would turn
        // into visible text.
        QString name = Escaped(page > 0 ? pupil.name : pupil.pupilLine);
        // An anchor of 0 means the pupil has no section on the protocols' page (pupilProtocols
        // skips him), so no link is made. The name is filled in last, so that a percent sign in it
        // cannot catch a later argument.
        if (pupil.anchor > 0)
            name = QStringLiteral("<a href=\"%1#pupil-%2\">%3</a>")
                       .arg(ProtocolPageName(page))
                       .arg(pupil.anchor)
                       .arg(name);
        // Only finished runs count as repeats. Of three runs with one left unfinished the note
        // says 2; one finished and one unfinished run give no note.
        int finished = 0;
        for (const SheetRun* run : std::as_const(runs))
            finished += run->finished() ? 1 : 0;
        QString note;
        if (runs.isEmpty())
            note = SheetTexts::Absent();
        else if (finished > 1)
            note = SheetTexts::Repeated() + u' ' + QString::number(finished);
        // The number, name and note span the pupil's rows, so they are written with his first row
        // only; writing them again would push the cells of later rows out of their columns. With
        // three runs each of them has rowspan 3.
        const QString head = Cell("no", QString::number(number), rows) + Cell("name", name, rows);
        const QString tail = Cell("note", note, rows);
        if (runs.isEmpty()) {
            const QString none = QStringLiteral("—");
            m_out << u"<tr>" << head << Cell("date", none) << Cell("computer", none)
                  << Cell("score", none) << Cell("seconds", none) << Cell("mark", none) << tail
                  << u"</tr>";
        }
        for (qsizetype r = 0; r < runs.size(); ++r) {
            const SheetRun& run = *runs[r];
            QString computer, score, seconds, mark;
            // finished() decides which index of the run is valid: `run` into the recorded runs, or
            // `left` into the unfinished ones. Reading the other one would fetch a wrong entry or
            // reach outside the list. An unfinished run has points and seconds but no mark.
            if (run.finished()) {
                const RecordedRun& recorded = m_inputs.runs[run.run];
                computer = recorded.computer;
                score = QString::number(recorded.run.score);
                seconds = QString::number(recorded.run.secondsUsed);
                mark = QString::number(recorded.run.mark);
            } else {
                const UnfinishedRun& left = m_inputs.leftRuns[run.left];
                computer = left.computer;
                score = QString::number(left.score);
                seconds = QString::number(left.secondsUsed);
                mark = QStringLiteral("—");
            }
            // The clock alone is shown by dropping eleven characters, the date and its separator;
            // sliced() requires the text to be at least that long.
            m_out << (run.finished() ? u"<tr>" : u"<tr class=\"left\">")
                  << (r == 0 ? head : QString())
                  << Cell("date", oneDay ? Moment(run.moment).sliced(11) : Moment(run.moment))
                  << Cell("computer", Escaped(computer) + RunFlags(run, m_inputs))
                  << Cell("score", score) << Cell("seconds", seconds) << Cell("mark", mark)
                  << (r == 0 ? tail : QString()) << u"</tr>";
        }
        m_out << u"</tbody>\n";
    }

    // Every lesson of the class at a glance, as a class register shows it:
    // a pupil's mark of each lesson (his last of the day), "н" where he has none.
    void lessonGrid(const ClassSheet& sheetClass) {
        // Called for classes without lessons too; they get no grid at all rather than an empty
        // one.
        if (sheetClass.lessons.isEmpty())
            return;
        m_out << u"<section class=\"lessons\">\n<h3>" << SheetTexts::AllLessons()
              << u"</h3>\n<div class=\"scroll\"><table class=\"grid\">\n<thead><tr><th>"
              << SheetTexts::Number() << u"</th><th>" << SheetTexts::Pupil() << u"</th>";
        // Oldest first, as a register runs.
        QList<const LessonFigures*> lessons;
        for (qsizetype i = sheetClass.lessons.size() - 1; i >= 0; --i)
            lessons.append(&sheetClass.lessons[i]);
        // The narrow column has room for the first five characters of the title only, so a lesson
        // over several days is headed by its first day.
        for (const LessonFigures* lesson : std::as_const(lessons))
            m_out << u"<th class=\"day\">" << LessonTitle(lesson->lesson).left(5) << u"</th>";
        m_out << u"<th>" << SheetTexts::LastMark() << u"</th><th>" << SheetTexts::BestMark()
              << u"</th></tr></thead>\n<tbody>\n";
        for (qsizetype p = 0; p < sheetClass.pupils.size(); ++p) {
            const PupilRow& pupil = sheetClass.pupils[p];
            m_out << u"<tr><td class=\"no\">" << QString::number(p + 1)
                  << u"</td><td class=\"name\">" << Escaped(pupil.name) << u"</td>";
            // His runs are oldest first, as the lessons here: one pass over both.
            qsizetype next = 0;
            // `next` is not reset between lessons: it moves forward only, which is right as long
            // as runs and lessons are both in ascending order. Runs from before the lesson,
            // belonging to none shown, are skipped first; then those the lesson holds are
            // consumed.
            for (const LessonFigures* lesson : std::as_const(lessons)) {
                while (next < pupil.runs.size() && pupil.runs[next].day < lesson->lesson.from)
                    ++next;
                // A later finished run overwrites the mark, while an unfinished one leaves it
                // alone. Finished runs with marks 5 and then 8 end as mark 8 with 2 tries, shown
                // as "8 (2)".
                int tries = 0, mark = -1;
                bool any = false;
                for (; next < pupil.runs.size() && lesson->lesson.holds(pupil.runs[next].day);
                     ++next) {
                    const SheetRun& run = pupil.runs[next];
                    any = true;
                    if (run.finished()) {
                        ++tries;
                        mark = m_inputs.runs[run.run].run.mark;
                    }
                }
                if (!any)
                    m_out << u"<td class=\"missed\">" << SheetTexts::MissedMark() << u"</td>";
                else if (mark < 0) // there, but no run finished
                    m_out << u"<td class=\"left\">—</td>";
                else
                    m_out << u"<td>" << QString::number(mark)
                          << (tries > 1 ? QStringLiteral(" (%1)").arg(tries) : QString())
                          << u"</td>";
            }
            m_out << u"<td class=\"last\">" << MarkText(LastMark(pupil, m_inputs))
                  << u"</td><td class=\"best\">" << MarkText(BestMark(pupil, m_inputs))
                  << u"</td></tr>\n";
        }
        // The footer rows need an empty cell under the number at the left and two under the last
        // and best marks at the right, to keep the lesson columns aligned.
        m_out << u"</tbody>\n<tfoot><tr><th></th><th>" << SheetTexts::LessonTested() << u"</th>";
        for (const LessonFigures* lesson : std::as_const(lessons))
            m_out << u"<td class=\"tested\">" << QString::number(lesson->statistics.tested)
                  << u"</td>";
        m_out << u"<td></td><td></td></tr>\n<tr><th></th><th>" << SheetTexts::Mean() << u"</th>";
        for (const LessonFigures* lesson : std::as_const(lessons))
            m_out << u"<td class=\"mean\">"
                  << (lesson->statistics.tested > 0 ? Decimal(lesson->statistics.mean)
                                                    : QStringLiteral("—"))
                  << u"</td>";
        m_out << u"<td></td><td></td></tr>\n</tfoot>\n</table></div>\n<p class=\"legend\">"
              << SheetTexts::MissedLegend() << u"</p>\n</section>\n";
    }

    // The heading and its id are written even when the list is empty, because the navigation links
    // here. Page 0 and no lesson make pupilTable show the pupils' own lines and their runs with
    // full dates.
    void unlistedSection() {
        m_out << u"<section class=\"annex\" id=\"unlisted\">\n<h2>" << SheetTexts::Unlisted()
              << u"</h2>\n";
        if (m_sheet.unlisted.isEmpty())
            m_out << u"<p>" << SheetTexts::NoUnlisted() << u"</p>\n";
        else
            pupilTable(m_sheet.unlisted, 0, nullptr);
        m_out << u"</section>\n";
    }

    void notReadSection() {
        m_out << u"<section class=\"annex\" id=\"not-read\">\n<h2>" << SheetTexts::NotRead()
              << u"</h2>\n";
        if (m_inputs.notRead.isEmpty()) {
            m_out << u"<p>" << SheetTexts::EverythingRead() << u"</p>\n</section>\n";
            return;
        }
        m_out << u"<table class=\"not-read\">\n<thead><tr><th>" << SheetTexts::File()
              << u"</th><th>" << SheetTexts::LineNumber() << u"</th><th>" << SheetTexts::Reason()
              << u"</th><th>" << SheetTexts::Text() << u"</th></tr></thead>\n<tbody>\n";
        // A line number of 0 or less means the entry concerns no particular line, and the cell
        // stays empty.
        for (const NotReadItem& item : m_inputs.notRead)
            m_out << u"<tr>" << Cell("file", Escaped(item.file))
                  << Cell("line", item.line > 0 ? QString::number(item.line) : QString())
                  << Cell("reason", SheetTexts::ReasonText(item.reason))
                  << Cell("text", Escaped(item.text)) << u"</tr>\n";
        m_out << u"</tbody>\n</table>\n</section>\n";
    }

    // Nothing links to this section, so unlike the two before it, it may be left out when there is
    // nothing to list.
    void otherFilesSection() {
        if (m_inputs.otherFiles.isEmpty())
            return;
        m_out << u"<section class=\"annex\" id=\"other-files\">\n<h2>" << SheetTexts::OtherFiles()
              << u"</h2>\n<p>" << SheetTexts::OtherFilesNote() << u"</p>\n<ul>\n";
        for (const QString& file : m_inputs.otherFiles)
            m_out << u"<li>" << Escaped(file) << u"</li>\n";
        m_out << u"</ul>\n</section>\n";
    }

    const Sheet& m_sheet;
    const SheetInputs& m_inputs;
    TextSink m_out;
};

// One page with the protocols of a class's pupils, each block as a table of
// its tasks, answers and points.
class ProtocolPageWriter {
public:
    ProtocolPageWriter(const SheetInputs& inputs, QIODevice& device)
        : m_inputs(inputs), m_out(device) {}

    // The title comes in raw and is escaped here and in PageHead. The back link is relative and
    // uses the fixed name of the main page, so the pages must lie in the same folder, and its
    // fragment must match the ids written by classSection and unlistedSection.
    bool write(const QString& title, const QList<PupilRow>& pupils, int page) {
        m_out << PageHead(title) << u"<header>\n<h1>" << Escaped(title) << u"</h1>\n"
              << QStringLiteral("<p><a class=\"back\" href=\"%1#%2\">↑ %3</a></p>\n")
                     .arg(QLatin1String(SheetHtmlName),
                          page > 0 ? QStringLiteral("class-%1").arg(page)
                                   : QStringLiteral("unlisted"),
                          SheetTexts::BackToSheet())
              << u"</header>\n";
        for (const PupilRow& pupil : pupils)
            pupilProtocols(pupil);
        m_out << u"</body>\n</html>\n";
        m_out.flush();
        return m_out.allWritten();
    }

private:
    void pupilProtocols(const PupilRow& pupil) {
        // The counterpart of the link in pupilRows: an anchor of 0 has neither link nor section,
        // and any other number must appear as the same id on both sides.
        if (pupil.anchor == 0)
            return;
        m_out << QStringLiteral("<section class=\"protocol\" id=\"pupil-%1\">\n<h2>")
                     .arg(pupil.anchor)
              << Escaped(pupil.pupilLine) << u"</h2>\n";
        for (const ProtocolRef& ref : pupil.protocols)
            writeBlock(ref);
        m_out << u"</section>\n";
    }

    // The reference holds two indexes, the protocol file and the block within it. The block's text
    // is not stored in the span: it is cut from the file's bytes here, so those must still be
    // loaded when the page is written.
    void writeBlock(const ProtocolRef& ref) {
        const ProtocolSource& source = m_inputs.protocols[ref.source];
        const ProtocolBlockSpan& span = source.blocks[ref.block];
        // An incomplete block falls into one of two kinds. With a known moment and no summary it
        // is a run left unfinished; otherwise it counts as cut short. A cut block that does have a
        // summary keeps its moment and computer in the title, followed by the words for cut short.
        const bool left = !span.complete && ref.moment.isValid() && !span.summary;
        QString title;
        if (span.summary)
            title = Moment(ref.moment) + QStringLiteral(", ") + span.summary->computerName;
        else if (left)
            title = Moment(ref.moment) + QStringLiteral(", ") + SheetTexts::LeftUnfinished();
        if (!span.complete && !left)
            title += (title.isEmpty() ? QString() : QStringLiteral(", ")) + SheetTexts::CutShort();
        // File and line lead back to the block in the source. The title is still raw text at this
        // point, computer and file names included, and is escaped once as a whole when written.
        title += QStringLiteral(" (%1, %2 %3)")
                     .arg(source.file, SheetTexts::Line(), QString::number(span.separatorLine));
        const char16_t* kind = span.complete ? u"block" : left ? u"block left" : u"block cut";
        m_out << u"<article class=\"" << kind << u"\"><h3>" << Escaped(title) << u"</h3>\n";
        const BlockTasks read = ReadBlockTasks(ProtocolBlockLines(source.bytes, span));
        if (!read.tasks.isEmpty()) {
            m_out << u"<table class=\"answers\"><thead><tr><th>" << SheetTexts::Group()
                  << u"</th><th>" << SheetTexts::QuestionAsked() << u"</th><th>"
                  << SheetTexts::AnswerHeading() << u"</th><th>" << SheetTexts::Points()
                  << u"</th></tr></thead>\n<tbody>\n";
            // A year holds a million of these rows: no more markup than needed,
            // the style sheet tells the columns apart by their place.
            for (const AnsweredTask& task : read.tasks) {
                // Only a positive maximum reached exactly counts as full: 4 of 4 gives a plain
                // row, 3 of 4 one with the "lost" colour. Several answers are joined by line
                // breaks, which Escaped leaves alone and the style sheet's pre-wrap makes visible.
                const bool full = task.outOf > 0 && task.points == task.outOf;
                m_out << (full ? u"<tr><td>" : u"<tr class=\"lost\"><td>")
                      << QString::number(task.group) << u"</td><td>" << Escaped(task.question)
                      << u"</td><td>" << Escaped(task.answers.join(u'\n')) << u"</td><td>";
                // A negative maximum means that no points are known for the task, so a dash takes
                // the place of "x of y".
                if (task.outOf < 0)
                    m_out << u"—";
                else
                    m_out << QString::number(task.points) << u" " << SheetTexts::Of() << u" "
                          << QString::number(task.outOf);
                m_out << u"</td></tr>\n";
            }
            m_out << u"</tbody></table>\n";
        }
        // Lines of the block that ReadBlockTasks did not turn into tasks are still printed, so
        // they are not lost from the page.
        for (const QString& line : read.otherLines)
            m_out << u"<p class=\"line\">" << Escaped(line) << u"</p>\n";
        m_out << u"</article>\n";
    }

    const SheetInputs& m_inputs;
    TextSink m_out;
};

} // namespace

// The writer is a temporary that lives until write() returns, so its references to the arguments
// stay valid throughout.
bool WriteHtmlSheet(const Sheet& sheet, const SheetInputs& inputs, const QDateTime& made,
                    QIODevice& device, const std::function<void(qint64)>& written) {
    return HtmlWriter(sheet, inputs, device, written).write(made);
}

QString ProtocolPageName(int page) {
    return QLatin1String(SheetProtocolsPrefix) + QString::number(page) + QStringLiteral(".html");
}

// `page` must lie between 0 and the number of classes. Classes are numbered from 1 in list order,
// so page 3 is classes[2]; 0 is handled first because it would give the index -1.
bool WriteProtocolPage(const Sheet& sheet, const SheetInputs& inputs, int page, QIODevice& device) {
    ProtocolPageWriter writer(inputs, device);
    if (page == 0)
        return writer.write(SheetTexts::ProtocolsOfUnlisted(), sheet.unlisted, 0);
    const ClassSheet& sheetClass = sheet.classes[page - 1];
    return writer.write(SheetTexts::ProtocolsOfClass() + u' ' + sheetClass.className,
                        sheetClass.pupils, page);
}
