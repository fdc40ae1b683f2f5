/*
 * Writes one lesson as a section of an HTML page: heading, figures and chart, the pupils' table,
 * then the tasks' table. WriteLessonSection sends these to the TextSink in document order;
 * WritePupilTable, which can also be called by itself, writes the column headings and hands its
 * rows to WritePupilRows. The oneDay flag goes down that path and decides whether a run shows its
 * time alone or its day as well, so that heading, cells and notes agree. Pupil names, computer
 * names and task wordings pass through Escaped before they are joined to markup.
 */
#include "sheet/htmllesson.h"

#include "sheet/folderreader.h"
#include "sheet/htmlstyle.h"
#include "sheet/htmltext.h"
#include "sheet/markchart.h"
#include "sheet/sheettexts.h"
#include "sheet/stamptext.h"

namespace {

// What the pupil's row says of one run beside its computer.
QString RunFlags(const RunCell& run) {
    // The flags add up: a run can be unfinished and lack its block at once. The result is markup,
    // so the caller must not escape it again, and text from the input has to be escaped before it
    // reaches flag().
    QString text;
    const auto flag = [&text](const QString& said) {
        text += QStringLiteral("<span class=\"flag\">%1</span>").arg(said);
    };
    if (!run.mark)
        flag(SheetTexts::LeftUnfinished());
    if (run.noBlock)
        flag(SheetTexts::NoBlock());
    if (!run.blockComputer.isEmpty())
        flag(SheetTexts::BlockNamesComputer() + u' ' + Escaped(run.blockComputer));
    return text;
}

// "2 спробы" in a lesson of one day, "06.03: 2 спробы" in one of several.
QString TriesNote(const PupilLessonRow& row, bool oneDay) {
    if (row.runs.isEmpty())
        return SheetTexts::Absent();
    QStringList notes;
    // Days listed in repeated are joined as "06.03: …; 13.03: …", where left(5) cuts the year off
    // the day. With nothing repeated the note stays empty.
    for (const RepeatedTries& day : row.repeated)
        notes.append((oneDay ? QString() : DayText(day.day).left(5) + QStringLiteral(": ")) +
                     SheetTexts::Tries(day.tries));
    return notes.join(QStringLiteral("; "));
}

// One pupil is one tbody with a table row for each run. The number, name and note cells are
// written with the first run and given the count of runs to span, so the later rows must leave
// them out or their columns would shift.
void WritePupilRows(TextSink& out, const PupilLessonRow& row, int page, bool oneDay) {
    // A pupil with no runs still takes one row, the one of dashes below.
    const int rows = std::max<int>(1, int(row.runs.size()));
    out << u"<tbody class=\"pupil" << (row.runs.isEmpty() ? u" absent\"" : u"\"");
    if (!row.rowId.isEmpty())
        out << u" id=\"" << row.rowId << u"\"";
    out << u">";
    QString name = Escaped(row.name);
    // The name goes in last: a "%1" typed in it would be replaced by an arg() that came after. It
    // is escaped already, so the link can wrap it as it is.
    if (row.protocols > 0)
        name = QStringLiteral("<a href=\"%1#pupil-%2\">%3</a>")
                   .arg(ProtocolPageName(page))
                   .arg(row.protocols)
                   .arg(name);
    const QString head = Cell("no", QString::number(row.number), rows) + Cell("name", name, rows);
    const QString tail = Cell("note", TriesNote(row, oneDay), rows);
    if (row.runs.isEmpty()) {
        const QString none = QStringLiteral("—");
        out << u"<tr>" << head << Cell("date", none) << Cell("computer", none)
            << Cell("score", none) << Cell("seconds", none) << Cell("mark", none) << tail
            << u"</tr>";
    }
    for (qsizetype r = 0; r < row.runs.size(); ++r) {
        const RunCell& run = row.runs[r];
        const QString moment = MomentText(run.moment);
        // A missing mark is tested first, so an unfinished run is shown as left even if counts is
        // set.
        out << (!run.mark    ? u"<tr class=\"left\">"
                : run.counts ? u"<tr class=\"counts\">"
                             : u"<tr>")
            << (r == 0 ? head : QString()) << Cell("date", oneDay ? moment.sliced(11) : moment)
            << Cell("computer", Escaped(run.computer) + RunFlags(run))
            << Cell("score", QString::number(run.score))
            << Cell("seconds", QString::number(run.secondsUsed))
            << Cell("mark", run.mark ? QString::number(*run.mark) : QStringLiteral("—"))
            << (r == 0 ? tail : QString()) << u"</tr>";
    }
    out << u"</tbody>\n";
}

void WriteTaskTable(TextSink& out, const QList<TaskRow>& tasks) {
    out << u"<h4>" << SheetTexts::Tasks() << u"</h4>\n";
    if (tasks.isEmpty()) {
        out << u"<p class=\"no-tasks\">" << SheetTexts::NoTasks() << u"</p>\n";
        return;
    }
    out << u"<table class=\"tasks\">\n<thead><tr><th>" << SheetTexts::Group() << u"</th><th>"
        << SheetTexts::TaskKindHeading() << u"</th><th>" << SheetTexts::Answered() << u"</th><th>"
        << SheetTexts::PointsEarned() << u"</th><th>" << SheetTexts::Share()
        << u"</th></tr></thead>\n<tbody>\n";
    // A task with a known step is named by its kind, another by its own wording. A share of 49 is
    // marked low, 50 is not; the same number sets the width of the bar and the text beside it.
    for (const TaskRow& task : tasks) {
        out << u"<tr>" << Cell("place", QStringLiteral("%1.%2").arg(task.group).arg(task.place))
            << Cell("question",
                    Escaped(task.step ? SheetTexts::TaskKind(*task.step) : task.wording))
            << Cell("answered", QString::number(task.answered))
            << Cell("points", QStringLiteral("%1 %2 %3")
                                  .arg(QString::number(task.points), SheetTexts::Of(),
                                       QString::number(task.outOf)))
            << QStringLiteral("<td class=\"share%1\"><span class=\"bar\" "
                              "style=\"width:%2%\"></span>%2 %</td>")
                   .arg(task.percent < 50 ? QStringLiteral(" low") : QString())
                   .arg(task.percent)
            << u"</tr>\n";
    }
    out << u"</tbody>\n</table>\n";
}

} // namespace

QString PageHead(const QString& title) {
    // Leaves body and html open, for the caller to close after the content. The style is joined on
    // after arg(), which therefore does not touch percent signs in it; fromUtf16 without a length
    // needs HtmlStyle to end in a zero.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"be\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                          "<title>%1</title>\n<style>")
               .arg(Escaped(title)) +
           QString::fromUtf16(HtmlStyle) + QStringLiteral("</style>\n</head>\n<body>\n");
}

QString DayText(QDate date) {
    // A null time with a valid day counts as midnight in Qt; the time is cut off again, since the
    // day fills the first ten characters of a stamp. WritePupilRows relies on the same layout when
    // it drops eleven, the day and the separator.
    return StampText(QDateTime(date, QTime())).left(10);
}

QString MomentText(const QDateTime& moment) {
    return StampText(moment);
}

QString LessonTitle(const LessonSheet& lesson) {
    // A lesson without a day has no title, and its section is headed by the bare word for a
    // lesson.
    if (!lesson.from.isValid())
        return QString();
    return lesson.oneDay() ? DayText(lesson.from)
                           : DayText(lesson.from) + QStringLiteral(" – ") + DayText(lesson.to);
}

// Page 3 is "sheet-protocols-3.html". IsSheetFileName knows these pages by that prefix and ending,
// so a change of shape here must be made there too, or the next reading would take them for input.
QString ProtocolPageName(int page) {
    return QLatin1String(SheetProtocolsPrefix) + QString::number(page) + QStringLiteral(".html");
}

QString LessonsPageName(int page) {
    return QLatin1String(SheetLessonsPrefix) + QString::number(page) + QStringLiteral(".html");
}

// Page 2 leads to "sheet.html#class-2", and page 0 to "#unlisted"; the sheet's page must carry the
// same ids.
QString BackLink(int page) {
    return QStringLiteral("<p><a class=\"back\" href=\"%1#%2\">↑ %3</a></p>\n")
        .arg(QLatin1String(SheetHtmlName),
             page > 0 ? QStringLiteral("class-%1").arg(page) : QStringLiteral("unlisted"),
             SheetTexts::BackToSheet());
}

void WriteLessonSection(TextSink& out, const LessonSheet& lesson, int page, bool withId) {
    const MarkStatistics& marks = lesson.statistics;
    const QString title = LessonTitle(lesson);
    out << u"<section class=\"lesson\"";
    // An id may stand only once in a page, so the caller says whether this section carries it.
    if (withId)
        out << u" id=\"" << lesson.id << u"\"";
    out << u">\n<h3>" << SheetTexts::Lesson() << (title.isEmpty() ? QString() : u' ' + title)
        << u"</h3>\n<div class=\"summary\">\n<table class=\"figures\">\n<tr><th>"
        << SheetTexts::Tested() << u"</th><td class=\"tested\">" << QString::number(marks.tested)
        << u" " << SheetTexts::Of() << u" " << QString::number(lesson.listed) << u"</td></tr>\n";
    // With nobody tested there are no marks to take a mean or median of, so both rows are left
    // out; the chart is drawn all the same.
    if (marks.tested > 0)
        out << u"<tr><th>" << SheetTexts::Mean() << u"</th><td class=\"mean\">"
            << Decimal(marks.mean) << u"</td></tr>\n<tr><th>" << SheetTexts::Median()
            << u"</th><td class=\"median\">" << Decimal(marks.median) << u"</td></tr>\n";
    out << u"</table>\n<figure>" << MarkChartSvg(marks) << u"<figcaption>"
        << SheetTexts::Distribution() << u"</figcaption></figure>\n</div>\n";
    // A lesson without a day is treated as one of a single day, so a run in it would show its time
    // without its date.
    WritePupilTable(out, lesson.rows, page, !lesson.from.isValid() || lesson.oneDay());
    out << u"<p class=\"legend\">" << SheetTexts::CountsLegend() << u' '
        << SheetTexts::MarkStepLegend() << u"</p>\n";
    // A dated lesson with no tasks gets the line saying so; an undated one gets no heading for
    // tasks at all.
    if (lesson.from.isValid())
        WriteTaskTable(out, lesson.tasks);
    out << u"</section>\n";
}

// The eight columns stand in the order WritePupilRows writes its cells: number, name, date,
// computer, score, seconds, mark, note. A column added or moved has to change in the colgroup, the
// headings, the runs' rows and the row of dashes alike.
void WritePupilTable(TextSink& out, const QList<PupilLessonRow>& rows, int page, bool oneDay) {
    out << u"<table class=\"pupils\">\n<colgroup><col class=\"no\"/><col class=\"name\"/>"
           u"<col class=\"date\"/><col class=\"computer\"/><col class=\"score\"/>"
           u"<col class=\"seconds\"/><col class=\"mark\"/><col class=\"note\"/>"
           u"</colgroup>\n<thead><tr><th>"
        << SheetTexts::Number() << u"</th><th>" << SheetTexts::Pupil() << u"</th><th>"
        << (oneDay ? SheetTexts::Clock() : SheetTexts::DateTime()) << u"</th><th>"
        << SheetTexts::Computer() << u"</th><th>" << SheetTexts::Score() << u"</th><th>"
        << SheetTexts::Seconds() << u"</th><th>" << SheetTexts::Mark() << u"</th><th>"
        << SheetTexts::Note() << u"</th></tr></thead>\n";
    for (const PupilLessonRow& row : rows)
        WritePupilRows(out, row, page, oneDay);
    out << u"</table>\n";
}
