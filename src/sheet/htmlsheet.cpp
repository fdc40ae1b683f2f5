#include "sheet/htmlsheet.h"

#include "sheet/htmlstyle.h"
#include "sheet/markchart.h"
#include "sheet/sheettexts.h"
#include "sheet/stamptext.h"
#include "sheet/textsink.h"
#include "testrun/resultslineparser.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// "7,4": one decimal, the comma the region writes.
QString Decimal(double value) {
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text.replace(u'.', u',');
}

QString Moment(const QDateTime& moment) {
    return StampText(moment);
}

QString Cell(const char* kind, const QString& text, int rows = 1) {
    const QString span = rows > 1 ? QStringLiteral(" rowspan=\"%1\"").arg(rows) : QString();
    return QStringLiteral("<td class=\"%1\"%2>%3</td>").arg(QLatin1String(kind), span, text);
}

// "." tells the teacher nothing on paper: the folders as full paths.
QString AbsoluteFolders(const QStringList& folders) {
    QStringList paths;
    for (const QString& folder : folders)
        paths.append(
            QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())));
    return paths.join(QStringLiteral(", "));
}

QString MarkText(int mark) {
    return mark < 0 ? QStringLiteral("—") : QString::number(mark);
}

class HtmlWriter {
public:
    HtmlWriter(const Sheet& sheet, const SheetInputs& inputs, QIODevice& device,
               const std::function<void(qint64)>& written)
        : m_sheet(sheet), m_inputs(inputs), m_out(device, written) {}

    bool write(const QDateTime& made) {
        m_out << u"<!DOCTYPE html>\n<html lang=\"be\">\n<head>\n<meta charset=\"utf-8\"/>\n"
              << u"<title>" << SheetTexts::Title() << u"</title>\n<style>" << HtmlStyle
              << u"</style>\n</head>\n<body>\n";
        header(made);
        for (qsizetype i = 0; i < m_sheet.classes.size(); ++i)
            classSection(m_sheet.classes[i], int(i + 1));
        unlistedSection();
        protocolSection();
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
        if (m_inputs.copiedRuns > 0 || m_inputs.copiedBlocks > 0)
            m_out << u"<p class=\"copies\">" << SheetTexts::Copies() << u" "
                  << QString::number(m_inputs.copiedRuns) << u", " << SheetTexts::CopiedBlocks()
                  << u" " << QString::number(m_inputs.copiedBlocks) << u".</p>\n";
        if (!m_inputs.notRead.isEmpty())
            m_out << u"<p class=\"notice\">" << SheetTexts::NotReadNotice()
                  << u" <a href=\"#not-read\">" << QString::number(m_inputs.notRead.size())
                  << u"</a></p>\n";
        m_out << u"<nav><ul>\n";
        for (qsizetype i = 0; i < m_sheet.classes.size(); ++i)
            m_out << QStringLiteral("<li><a href=\"#class-%1\">%2 %3</a></li>\n")
                         .arg(i + 1)
                         .arg(SheetTexts::Class(), Escaped(m_sheet.classes[i].className));
        m_out << u"<li><a href=\"#unlisted\">" << SheetTexts::Unlisted() << u"</a></li>\n"
              << u"<li><a href=\"#protocols\">" << SheetTexts::Protocols() << u"</a></li>\n"
              << u"<li><a href=\"#not-read\">" << SheetTexts::NotRead() << u"</a></li>\n"
              << u"</ul></nav>\n</header>\n";
    }

    void classSection(const ClassSheet& sheetClass, int number) {
        const MarkStatistics& figures = sheetClass.statistics;
        m_out << QStringLiteral("<section class=\"class\" id=\"class-%1\">\n").arg(number)
              << u"<h2>" << SheetTexts::Class() << u" " << Escaped(sheetClass.className)
              << u"</h2>\n"
              << u"<p class=\"source\">" << SheetTexts::ClassLists() << u": "
              << Escaped(sheetClass.files.join(QStringLiteral(", "))) << u"</p>\n"
              << u"<div class=\"summary\">\n<table class=\"figures\">\n"
              << u"<tr><th>" << SheetTexts::Tested() << u"</th><td class=\"tested\">"
              << QString::number(figures.tested) << u" " << SheetTexts::Of() << u" "
              << QString::number(sheetClass.pupils.size()) << u"</td></tr>\n";
        if (figures.tested > 0)
            m_out << u"<tr><th>" << SheetTexts::Mean() << u"</th><td class=\"mean\">"
                  << Decimal(figures.mean) << u"</td></tr>\n<tr><th>" << SheetTexts::Median()
                  << u"</th><td class=\"median\">" << Decimal(figures.median) << u"</td></tr>\n";
        m_out << u"</table>\n<figure>" << MarkChartSvg(figures) << u"<figcaption>"
              << SheetTexts::Distribution() << u"</figcaption></figure>\n</div>\n";
        pupilTable(sheetClass.pupils, number);
        m_out << u"</section>\n";
    }

    void pupilTable(const QList<PupilRow>& pupils, int classNumber) {
        m_out << u"<table class=\"pupils\">\n<thead><tr><th>" << SheetTexts::Number()
              << u"</th><th>" << SheetTexts::Pupil() << u"</th><th>" << SheetTexts::DateTime()
              << u"</th><th>" << SheetTexts::Computer() << u"</th><th>" << SheetTexts::Score()
              << u"</th><th>" << SheetTexts::Seconds() << u"</th><th>" << SheetTexts::Mark()
              << u"</th><th>" << SheetTexts::LastMark() << u"</th><th>" << SheetTexts::BestMark()
              << u"</th><th>" << SheetTexts::Note() << u"</th></tr></thead>\n";
        for (qsizetype i = 0; i < pupils.size(); ++i)
            pupilRows(pupils[i], int(i + 1), classNumber);
        m_out << u"</table>\n";
    }

    void pupilRows(const PupilRow& pupil, int number, int classNumber) {
        const int rows = std::max<int>(1, int(pupil.runs.size()));
        const QString rowId = classNumber > 0
                                  ? QStringLiteral("row-%1-%2").arg(classNumber).arg(number)
                                  : QStringLiteral("row-u-%1").arg(number);
        m_out << QStringLiteral("<tbody class=\"pupil%1\" id=\"%2\">")
                     .arg(pupil.isAbsent() ? QStringLiteral(" absent") : QString(), rowId);
        QString name = Escaped(classNumber > 0 ? pupil.name : pupil.pupilLine);
        if (pupil.anchor > 0)
            name = QStringLiteral("<a href=\"#pupil-%1\">%2</a>").arg(pupil.anchor).arg(name);
        QString note;
        if (pupil.isAbsent())
            note = SheetTexts::Absent();
        else if (pupil.isRepeated())
            note = SheetTexts::Repeated() + u' ' + QString::number(pupil.runs.size());
        const QString head = Cell("no", QString::number(number), rows) + Cell("name", name, rows);
        const QString tail = Cell("last", MarkText(LastMark(pupil, m_inputs)), rows) +
                             Cell("best", MarkText(BestMark(pupil, m_inputs)), rows) +
                             Cell("note", note, rows);
        if (pupil.isAbsent()) {
            const QString none = QStringLiteral("—");
            m_out << u"<tr>" << head << Cell("date", none) << Cell("computer", none)
                  << Cell("score", none) << Cell("seconds", none) << Cell("mark", none) << tail
                  << u"</tr>";
        }
        for (qsizetype r = 0; r < pupil.runs.size(); ++r) {
            const RecordedRun& run = m_inputs.runs[pupil.runs[r]];
            m_out << u"<tr>" << (r == 0 ? head : QString()) << Cell("date", Moment(run.moment))
                  << Cell("computer", Escaped(run.computer))
                  << Cell("score", QString::number(run.run.score))
                  << Cell("seconds", QString::number(run.run.secondsUsed))
                  << Cell("mark", QString::number(run.run.mark)) << (r == 0 ? tail : QString())
                  << u"</tr>";
        }
        m_out << u"</tbody>\n";
    }

    void unlistedSection() {
        m_out << u"<section class=\"annex\" id=\"unlisted\">\n<h2>" << SheetTexts::Unlisted()
              << u"</h2>\n";
        if (m_sheet.unlisted.isEmpty())
            m_out << u"<p>" << SheetTexts::NoUnlisted() << u"</p>\n";
        else
            pupilTable(m_sheet.unlisted, 0);
        m_out << u"</section>\n";
    }

    void protocolSection() {
        m_out << u"<section class=\"annex\" id=\"protocols\">\n<h2>" << SheetTexts::Protocols()
              << u"</h2>\n";
        for (qsizetype c = 0; c < m_sheet.classes.size(); ++c) {
            const QList<PupilRow>& pupils = m_sheet.classes[c].pupils;
            for (qsizetype p = 0; p < pupils.size(); ++p)
                pupilProtocols(pupils[p], QStringLiteral("row-%1-%2").arg(c + 1).arg(p + 1));
        }
        for (qsizetype p = 0; p < m_sheet.unlisted.size(); ++p)
            pupilProtocols(m_sheet.unlisted[p], QStringLiteral("row-u-%1").arg(p + 1));
        m_out << u"</section>\n";
    }

    void pupilProtocols(const PupilRow& pupil, const QString& rowId) {
        if (pupil.anchor == 0)
            return;
        m_out << QStringLiteral("<section class=\"protocol\" id=\"pupil-%1\">\n<h3>")
                     .arg(pupil.anchor)
              << Escaped(pupil.pupilLine)
              << QStringLiteral(" <a class=\"back\" href=\"#%1\">↑ %2</a>")
                     .arg(rowId, SheetTexts::BackToRow())
              << u"</h3>\n";
        for (const ProtocolRef& ref : pupil.protocols) {
            const ProtocolSource& source = m_inputs.protocols[ref.source];
            const ProtocolBlockSpan& block = source.blocks[ref.block];
            QString title;
            if (block.summary)
                title = Moment(*ParseStamp(block.summary->run.stamp)) + QStringLiteral(", ") +
                        block.summary->computerName;
            if (!block.complete)
                title +=
                    (title.isEmpty() ? QString() : QStringLiteral(", ")) + SheetTexts::CutShort();
            title +=
                QStringLiteral(" (%1, %2 %3)")
                    .arg(source.file, SheetTexts::Line(), QString::number(block.separatorLine));
            m_out << (block.complete ? u"<article class=\"block\">"
                                     : u"<article class=\"block cut\">")
                  << u"<h4>" << Escaped(title) << u"</h4><pre>";
            m_out << Escaped(ProtocolBlockText(source.bytes, block)) << u"</pre></article>\n";
        }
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
        for (const NotReadItem& item : m_inputs.notRead)
            m_out << u"<tr>" << Cell("file", Escaped(item.file))
                  << Cell("line", item.line > 0 ? QString::number(item.line) : QString())
                  << Cell("reason", SheetTexts::ReasonText(item.reason))
                  << Cell("text", Escaped(item.text)) << u"</tr>\n";
        m_out << u"</tbody>\n</table>\n</section>\n";
    }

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

} // namespace

bool WriteHtmlSheet(const Sheet& sheet, const SheetInputs& inputs, const QDateTime& made,
                    QIODevice& device, const std::function<void(qint64)>& written) {
    return HtmlWriter(sheet, inputs, device, written).write(made);
}
