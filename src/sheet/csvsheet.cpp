#include "sheet/csvsheet.h"

#include "sheet/sheettexts.h"
#include "sheet/stamptext.h"
#include "sheet/textsink.h"

namespace {

const QString Separator = QStringLiteral(";");
const QString RowEnd = QStringLiteral("\r\n");

void WriteRows(const QList<PupilRow>& pupils, TextSink& out) {
    for (const PupilRow& pupil : pupils) {
        for (const RunCell& run : pupil.runs) {
            if (!run.mark)
                continue; // left unfinished: no mark to count
            const QStringList fields{pupil.className,
                                     pupil.name,
                                     IsoDateText(run.moment.date()),
                                     ClockText(run.moment.time()),
                                     run.computer,
                                     QString::number(run.score),
                                     QString::number(run.secondsUsed),
                                     QString::number(*run.mark)};
            for (qsizetype i = 0; i < fields.size(); ++i)
                out << (i > 0 ? Separator : QString()) << CsvField(fields[i]);
            out << RowEnd;
        }
    }
}

} // namespace

QString CsvField(const QString& text) {
    // Pupils can write to the shared folder: a name made to start like a
    // formula stays text in the spreadsheet.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    QString field = !text.isEmpty() && formulaStarts.contains(text.front()) ? u'\'' + text : text;
    // A NUL or an escape sequence planted in a name is shown, as on the page,
    // not handed to the spreadsheet; line breaks stay, quoted.
    for (QChar& c : field) {
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t')
            c = QChar(char16_t(0x2400 + c.unicode()));
    }
    const bool quoted = field.contains(u';') || field.contains(u'"') || field.contains(u'\n') ||
                        field.contains(u'\r') || field.startsWith(u' ') || field.endsWith(u' ');
    if (!quoted)
        return field;
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

bool WriteCsvSheet(const Sheet& sheet, QIODevice& device) {
    TextSink out(device);
    out << u"\uFEFF" << SheetTexts::CsvHeading() << RowEnd;
    for (const ClassSheet& sheetClass : sheet.classes)
        WriteRows(sheetClass.pupils, out);
    WriteRows(sheet.unlisted, out);
    out.flush();
    return out.allWritten();
}
