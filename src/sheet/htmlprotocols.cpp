// The protocols' page of a class: each pupil's blocks, each as a table of
// its tasks by their place, with the pupil's answer, the right one and the
// points. The blocks are read back from their files one at a time, so that
// a page of a year takes no more memory than one block.
#include "sheet/htmlsheet.h"
#include "sheet/htmltext.h"
#include "sheet/protocolblockfile.h"
#include "sheet/protocolview.h"
#include "sheet/sheettexts.h"

namespace {

QString BlockTitle(const ProtocolBlockView& block) {
    QStringList parts;
    if (block.kind == ProtocolBlockView::Kind::Run)
        parts << MomentText(block.moment) << block.computer;
    else if (block.kind == ProtocolBlockView::Kind::LeftUnfinished)
        parts << MomentText(block.moment) << SheetTexts::LeftUnfinished();
    else if (block.moment.isValid())
        parts << MomentText(block.moment) << block.computer << SheetTexts::CutShort();
    else
        parts << SheetTexts::CutShort();
    // One arg() call with three texts fills the places in a single pass, so a "%2" inside a file
    // name stays as it is. Chained calls would replace it.
    return parts.join(QStringLiteral(", ")) +
           QStringLiteral(" (%1, %2 %3)")
               .arg(block.file, SheetTexts::Line(), QString::number(block.line));
}

class ProtocolPageWriter {
public:
    // The list of sources is kept by reference, so it must outlive the writer.
    ProtocolPageWriter(const QList<ProtocolSource>& sources, QIODevice& device)
        : m_sources(sources), m_files(sources), m_out(device) {}

    bool write(const QString& title, const QList<PupilRow>& pupils, int page) {
        m_out << PageHead(title) << u"<header>\n<h1>" << Escaped(title) << u"</h1>\n"
              << BackLink(page) << u"<p class=\"legend\">" << SheetTexts::RightAnswerLegend()
              << u"</p>\n</header>\n";
        for (const PupilRow& pupil : pupils)
            pupilProtocols(pupil);
        m_out << u"</body>\n</html>\n";
        m_out.flush();
        // Asked after the flush, so that a failure while the last text goes out counts too.
        return m_out.allWritten();
    }

private:
    void pupilProtocols(const PupilRow& pupil) {
        // Anchor 0 means no section; any other number becomes the id, 12 giving "pupil-12". The
        // lesson rows carry the same number in `protocols`.
        if (pupil.anchor == 0)
            return;
        m_out << QStringLiteral("<section class=\"protocol\" id=\"pupil-%1\">\n<h2>")
                     .arg(pupil.anchor)
              << Escaped(pupil.pupilLine) << u"</h2>\n";
        // `ref.source` picks both the source and its file, so the two must keep one order. The
        // view is a temporary that is gone before the next block is read.
        for (const ProtocolRef& ref : pupil.protocols)
            writeBlock(
                ViewOfBlock(m_sources[ref.source], ref, m_files.bytes(ref.source, ref.block)));
        m_out << u"</section>\n";
    }

    void writeBlock(const ProtocolBlockView& block) {
        // The second class adds to "block": the style sheet's article.block covers all three
        // kinds, article.cut only colours the heading of a cut one.
        const char16_t* kind = block.kind == ProtocolBlockView::Kind::Run ? u"block"
                               : block.kind == ProtocolBlockView::Kind::LeftUnfinished
                                   ? u"block left"
                                   : u"block cut";
        m_out << u"<article class=\"" << kind << u"\"><h3>";
        if (!block.pupilLine.isEmpty())
            m_out << u"<span class=\"pupil-line\">" << Escaped(block.pupilLine) << u"</span> ";
        m_out << Escaped(BlockTitle(block)) << u"</h3>\n";
        // An unreadable block keeps its heading, so the reader still learns which file and line it
        // stood at.
        if (block.unreadable)
            m_out << u"<p class=\"line\">" << SheetTexts::ReasonText(NotReadReason::FileUnreadable)
                  << u"</p>\n";
        if (!block.tasks.isEmpty()) {
            m_out << u"<table class=\"answers\"><thead><tr><th>" << SheetTexts::Group()
                  << u"</th><th>" << SheetTexts::QuestionAsked() << u"</th><th>"
                  << SheetTexts::AnswerHeading() << u"</th><th>" << SheetTexts::RightAnswer()
                  << u"</th><th>" << SheetTexts::Points() << u"</th></tr></thead>\n<tbody>\n";
            // A year holds a million of these rows: no more markup than a
            // class a cell, which the tests and the style sheet go by.
            for (const ProtocolTaskCells& task : block.tasks) {
                // A task without full points gets the class "lost", which shades its row. An empty
                // right answer shows as a dash, not as an empty cell.
                m_out << (task.full() ? u"<tr>" : u"<tr class=\"lost\">") << u"<td class=\"place\">"
                      << task.place << u"</td><td class=\"question\">" << EscapedText{task.question}
                      << u"</td><td>" << EscapedText{task.answers} << u"</td><td class=\"right\">"
                      << EscapedText{task.rightAnswer.isEmpty() ? QStringView(u"—")
                                                                : QStringView(task.rightAnswer)}
                      << u"</td><td>";
                // A broken-off task shows a dash, so that it isn't taken for one answered with 0
                // points.
                if (task.brokenOff)
                    m_out << u"—";
                else
                    m_out << QString::number(task.points) << u" " << SheetTexts::Of() << u" "
                          << QString::number(task.outOf);
                m_out << u"</td></tr>\n";
            }
            m_out << u"</tbody></table>\n";
        }
        for (const QString& line : block.otherLines)
            m_out << u"<p class=\"line\">" << EscapedText{line} << u"</p>\n";
        m_out << u"</article>\n";
    }

    const QList<ProtocolSource>& m_sources;
    ProtocolBlockFiles m_files;
    TextSink m_out;
};

} // namespace

bool WriteProtocolPage(const Sheet& sheet, const QList<ProtocolSource>& sources, int page,
                       QIODevice& device) {
    ProtocolPageWriter writer(sources, device);
    // Page 0 has no ClassSheet and must be handled before the index below.
    if (page == 0)
        return writer.write(SheetTexts::ProtocolsOfUnlisted(), sheet.unlisted, 0);
    // Pages count from 1 and the list from 0: page 3 is classes[2]. `page` must not exceed the
    // number of classes.
    const ClassSheet& sheetClass = sheet.classes[page - 1];
    return writer.write(SheetTexts::ProtocolsOfClass() + u' ' + sheetClass.className,
                        sheetClass.pupils, page);
}
