/*
 * Writes the main page and the page of a class's lessons as a stream of markup, in the order the
 * reader sees it. WriteHtmlSheet hands the sheet to an HtmlWriter, whose methods share one
 * TextSink and add the header, the class sections and the annexes in turn. Links and targets are
 * written in different methods and must agree: the header points at "class-N", "unlisted" and
 * "not-read", and the grid's days point at ids on the page WriteLessonsPage makes. Names and lines
 * taken from files are escaped where they are inserted, since the sink writes plain strings as
 * they stand.
 */
#include "sheet/htmlsheet.h"

#include "sheet/folderreader.h"
#include "sheet/htmltext.h"
#include "sheet/sheettexts.h"

#include <QDir>
#include <QFileInfo>

namespace {

// "." tells the teacher nothing on paper: the folders as full paths.
QString AbsoluteFolders(const QStringList& folders) {
    // A relative folder is resolved against the current directory, and cleanPath then drops "."
    // and "..": with /home/t as the current directory, "." becomes "/home/t". The path is worked
    // out as text, so the folder need not exist.
    QStringList paths;
    for (const QString& folder : folders)
        paths.append(
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())));
    return paths.join(QStringLiteral(", "));
}

// Only a missing mark gives the dash; a mark of 0 is printed as "0".
QString MarkText(const std::optional<int>& mark) {
    return mark ? QString::number(*mark) : QStringLiteral("—");
}

QString GridCellMarkup(const GridCell& cell) {
    switch (cell.kind) {
    case GridCell::Kind::Missed:
        return QStringLiteral("<td class=\"missed\">") + SheetTexts::MissedMark() +
               QStringLiteral("</td>");
    case GridCell::Kind::Unfinished: // there, but no run finished
        return QStringLiteral("<td class=\"left\">—</td>");
    // Marked goes on to the code below the switch, the other two kinds have returned by then. A
    // new kind without a case would be printed as a mark.
    case GridCell::Kind::Marked:
        break;
    }
    // The number of tries is shown only from the second on: mark 4 after three finished tries
    // reads "4 (3)", after one just "4". Tries left unfinished are not in the count.
    return QStringLiteral("<td>") + QString::number(cell.mark) +
           (cell.tries > 1 ? QStringLiteral(" (%1)").arg(cell.tries) : QString()) +
           QStringLiteral("</td>");
}

class HtmlWriter {
public:
    // The sheet is kept by reference and must live until write() returns.
    HtmlWriter(const Sheet& sheet, QIODevice& device, const std::function<void(qint64)>& written)
        : m_sheet(sheet), m_out(device, written) {}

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
              << SheetTexts::Made() << u" " << MomentText(made) << u". " << SheetTexts::Folders()
              << u": " << Escaped(AbsoluteFolders(m_sheet.folders)) << u"; "
              << SheetTexts::ResultsFiles() << u": " << QString::number(m_sheet.resultsFiles)
              << u", " << SheetTexts::Runs() << u": " << QString::number(m_sheet.runs)
              << u".</p>\n";
        // One of the two counts is enough for the line, and the other then shows as 0.
        if (m_sheet.copiedRuns > 0 || m_sheet.copiedBlocks > 0)
            m_out << u"<p class=\"copies\">" << SheetTexts::Copies() << u" "
                  << QString::number(m_sheet.copiedRuns) << u", " << SheetTexts::CopiedBlocks()
                  << u" " << QString::number(m_sheet.copiedBlocks) << u".</p>\n";
        if (!m_sheet.notRead.isEmpty())
            m_out << u"<p class=\"notice\">" << SheetTexts::NotReadNotice()
                  << u" <a href=\"#not-read\">" << QString::number(m_sheet.notRead.size())
                  << u"</a></p>\n";
        m_out << u"<nav><ul>\n";
        // The page number goes in first, and the two texts together in the last call, so that a
        // "%" followed by a digit in a class name is never taken for a place to fill.
        for (const ClassSheet& sheetClass : m_sheet.classes)
            m_out << QStringLiteral("<li><a href=\"#class-%1\">%2 %3</a></li>\n")
                         .arg(sheetClass.page)
                         .arg(SheetTexts::Class(), Escaped(sheetClass.className));
        // These two links are written whatever the sheet holds, so both sections must be written
        // even when empty. The other files' section may be left out because nothing here points to
        // it.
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
              << QStringLiteral("<span class=\"protocols\">; <a href=\"%1\">%2</a>")
                     .arg(ProtocolPageName(sheetClass.page), SheetTexts::ProtocolsLink());
        // A class without lessons gets no link to their page, while the protocols' link stands in
        // any case. Both lie in the span the style sheet hides on paper.
        if (!sheetClass.lessons.isEmpty())
            m_out << QStringLiteral("; <a href=\"%1\">%2</a>")
                         .arg(LessonsPageName(sheetClass.page), SheetTexts::LessonsLink());
        // Closes the span and the paragraph opened above, so it must run whether or not the
        // lessons' link was written.
        m_out << u"</span></p>\n";
        // No id here: the grid's links lead to the lessons' page, where the section of the day
        // carries it.
        WriteLessonSection(m_out, sheetClass.shown, sheetClass.page, false);
        lessonGrid(sheetClass);
        m_out << u"</section>\n";
    }

    // Every lesson of the class at a glance, as a class register shows it,
    // a table a month so that a year fits the screen.
    void lessonGrid(const ClassSheet& sheetClass) {
        const LessonGrid& grid = sheetClass.grid;
        if (grid.months.isEmpty())
            return;
        m_out << u"<section class=\"lessons\">\n<h3>" << SheetTexts::AllLessons() << u"</h3>\n";
        const QString lessonsPage = LessonsPageName(sheetClass.page);
        for (qsizetype m = 0; m < grid.months.size(); ++m) {
            const GridMonth& month = grid.months[m];
            // The last and best marks are taken over all lessons, not one month, so only the
            // newest month's table has their columns. With September and October in the grid they
            // stand in October's.
            const bool last = m + 1 == grid.months.size();
            m_out << u"<div class=\"scroll\"><table class=\"grid\">\n<caption>"
                  << SheetTexts::Month(month.first.month()) << u' '
                  << QString::number(month.first.year()) << u"</caption>\n<thead><tr><th>"
                  << SheetTexts::Number() << u"</th><th>" << SheetTexts::Pupil() << u"</th>";
            // `lessonId` must be the id that WriteLessonsPage gives the section of that day; both
            // come from the same LessonSheet.
            for (const GridDay& day : month.days)
                m_out << u"<th class=\"day\"><a href=\"" << lessonsPage << u'#' << day.lessonId
                      << u"\">" << DayText(day.day).left(5) << u"</a></th>";
            if (last)
                m_out << u"<th>" << SheetTexts::LastMark() << u"</th><th>" << SheetTexts::BestMark()
                      << u"</th>";
            m_out << u"</tr></thead>\n<tbody>\n";
            // `p` indexes the pupils and the month's cells alike: GridOf gives each month one list
            // of cells per pupil, in the order of the class.
            for (qsizetype p = 0; p < grid.pupils.size(); ++p) {
                m_out << u"<tr><td class=\"no\">" << QString::number(p + 1)
                      << u"</td><td class=\"name\">" << Escaped(grid.pupils[p].name) << u"</td>";
                // There is one cell for each day of the month, also for a pupil who missed it, so
                // the columns stay under their headings.
                for (const GridCell& cell : month.cells[p])
                    m_out << GridCellMarkup(cell);
                if (last)
                    m_out << u"<td class=\"last\">" << MarkText(grid.pupils[p].last)
                          << u"</td><td class=\"best\">" << MarkText(grid.pupils[p].best)
                          << u"</td>";
                m_out << u"</tr>\n";
            }
            // Fills the footer under the last and best marks. With five days the newest month has
            // 2 + 5 + 2 = 9 columns, and both footer rows need as many.
            const QString closing = last ? QStringLiteral("<td></td><td></td>") : QString();
            m_out << u"</tbody>\n<tfoot><tr><th></th><th>" << SheetTexts::LessonTested()
                  << u"</th>";
            for (const GridDay& day : month.days)
                m_out << u"<td class=\"tested\">" << QString::number(day.tested) << u"</td>";
            m_out << closing << u"</tr>\n<tr><th></th><th>" << SheetTexts::Mean() << u"</th>";
            // A day on which nobody finished has no mean and shows a dash. Decimal writes 7.4 as
            // "7,4" and 7.0 as "7".
            for (const GridDay& day : month.days)
                m_out << u"<td class=\"mean\">"
                      << (day.mean ? Decimal(*day.mean) : QStringLiteral("—")) << u"</td>";
            m_out << closing << u"</tr>\n</tfoot>\n</table></div>\n";
        }
        m_out << u"<p class=\"legend\">" << SheetTexts::MissedLegend() << u' '
              << SheetTexts::AllLessonsLegend() << u"</p>\n</section>\n";
    }

    void unlistedSection() {
        m_out << u"<section class=\"annex\" id=\"unlisted\">\n<h2>" << SheetTexts::Unlisted()
              << u"</h2>\n";
        // Page 0 is the protocols' page of the pupils in no class list. Their runs may be of
        // different days, so the rows are not written as `oneDay`.
        if (m_sheet.unlistedRows.isEmpty())
            m_out << u"<p>" << SheetTexts::NoUnlisted() << u"</p>\n";
        else
            WritePupilTable(m_out, m_sheet.unlistedRows, 0, false);
        m_out << u"</section>\n";
    }

    void notReadSection() {
        m_out << u"<section class=\"annex\" id=\"not-read\">\n<h2>" << SheetTexts::NotRead()
              << u"</h2>\n";
        // The section stands even when everything was read, as the target of the header's link.
        // This branch closes it itself before it returns.
        if (m_sheet.notRead.isEmpty()) {
            m_out << u"<p>" << SheetTexts::EverythingRead() << u"</p>\n</section>\n";
            return;
        }
        m_out << u"<table class=\"not-read\">\n<thead><tr><th>" << SheetTexts::File()
              << u"</th><th>" << SheetTexts::LineNumber() << u"</th><th>" << SheetTexts::Reason()
              << u"</th><th>" << SheetTexts::Text() << u"</th></tr></thead>\n<tbody>\n";
        // Cell puts its text in as given, so what comes from a file is escaped here. A line number
        // of 0 or less means no line, and its cell stays empty.
        for (const NotReadItem& item : m_sheet.notRead)
            m_out << u"<tr>" << Cell("file", Escaped(item.file))
                  << Cell("line", item.line > 0 ? QString::number(item.line) : QString())
                  << Cell("reason", SheetTexts::ReasonText(item.reason))
                  << Cell("text", Escaped(item.text)) << u"</tr>\n";
        m_out << u"</tbody>\n</table>\n</section>\n";
    }

    void otherFilesSection() {
        if (m_sheet.otherFiles.isEmpty())
            return;
        m_out << u"<section class=\"annex\" id=\"other-files\">\n<h2>" << SheetTexts::OtherFiles()
              << u"</h2>\n<p>" << SheetTexts::OtherFilesNote() << u"</p>\n<ul>\n";
        for (const QString& file : m_sheet.otherFiles)
            m_out << u"<li>" << Escaped(file) << u"</li>\n";
        m_out << u"</ul>\n</section>\n";
    }

    const Sheet& m_sheet;
    TextSink m_out;
};

} // namespace

bool WriteHtmlSheet(const Sheet& sheet, const QDateTime& made, QIODevice& device,
                    const std::function<void(qint64)>& written) {
    return HtmlWriter(sheet, device, written).write(made);
}

// `page` must be from 1 to the number of classes: page 0, valid for the protocols, has no lessons
// and would index before the list.
bool WriteLessonsPage(const Sheet& sheet, int page, QIODevice& device) {
    const ClassSheet& sheetClass = sheet.classes[page - 1];
    const QString title = SheetTexts::LessonsOfClass() + u' ' + sheetClass.className;
    TextSink out(device);
    out << PageHead(title) << u"<header>\n<h1>" << Escaped(title) << u"</h1>\n"
        << BackLink(page) << u"</header>\n";
    // Here the sections carry their ids, so that a click on a day in the main page's grid lands on
    // its lesson.
    for (const LessonSheet& lesson : sheetClass.lessons)
        WriteLessonSection(out, lesson, page, true);
    out << u"</body>\n</html>\n";
    out.flush();
    return out.allWritten();
}
