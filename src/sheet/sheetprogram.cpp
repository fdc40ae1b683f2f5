#include "sheet/sheetprogram.h"

#include "sheet/commandline.h"
#include "sheet/csvsheet.h"
#include "sheet/folderreader.h"
#include "sheet/htmlsheet.h"
#include "sheet/sheettexts.h"
#include "sheet/terminalprogress.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>
#include <future>

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

void Complain(const QString& belarusian, const QString& english) {
    Print(stderr, QStringLiteral("vornaly-sheet: %1 (%2)\n").arg(belarusian, english));
}

// The first of what was not read, for a teacher at the terminal; the page
// lists all of it.
void ReportNotRead(const QList<NotReadItem>& items, const QString& page) {
    constexpr qsizetype Shown = 10;
    for (qsizetype i = 0; i < std::min(items.size(), Shown); ++i) {
        const NotReadItem& item = items[i];
        const QString place =
            item.line > 0 ? QStringLiteral("%1:%2").arg(item.file, QString::number(item.line))
                          : item.file;
        Print(stderr, QStringLiteral("vornaly-sheet: %1: %2\n")
                          .arg(place, SheetTexts::ReasonText(item.reason)));
    }
    if (items.size() > Shown)
        Print(stderr, QStringLiteral("vornaly-sheet: … %1 (%2)\n")
                          .arg(QString::number(items.size() - Shown), page));
}

} // namespace

int RunSheetProgram(const QStringList& arguments) {
    const SheetOptions options = ParseSheetOptions(arguments);
    if (!options.error.isEmpty()) {
        Complain(QStringLiteral("няправільны загад"), options.error);
        Print(stderr, QStringLiteral("vornaly-sheet --help\n"));
        return NoSheetMade;
    }
    if (options.help) {
        Print(stdout, SheetHelpText());
        return EverythingRead;
    }
    if (options.version) {
        Print(stdout, QStringLiteral("vornaly-sheet " VORNALY_VERSION "\n"));
        return EverythingRead;
    }
    const QFileInfo output(options.outputFolder);
    if (!output.isDir()) {
        Complain(QStringLiteral("няма папкі %1").arg(options.outputFolder),
                 QStringLiteral("no folder %1").arg(options.outputFolder));
        return NoSheetMade;
    }

    TerminalProgress progress(stderr);
    const SheetInputs inputs = ReadFolders(
        options.folders, [&progress](qint64 done, qint64 total) { progress.reading(done, total); });
    if (inputs.folders.isEmpty()) {
        progress.finish();
        Complain(QStringLiteral("ніводная папка не чытаецца"),
                 QStringLiteral("no folder can be read"));
        return NoSheetMade;
    }
    const Sheet sheet = BuildSheet(inputs);
    const QDir outDir(options.outputFolder);
    const QString htmlPath = QDir::cleanPath(outDir.filePath(QLatin1String(SheetHtmlName)));
    const QString csvPath = QDir::cleanPath(outDir.filePath(QLatin1String(SheetCsvName)));
    const QDateTime made = QDateTime::currentDateTime();
    // Both files are replaced whole, and only when both were written.
    QSaveFile html(htmlPath);
    QSaveFile csv(csvPath);
    QString failed;
    if (!html.open(QIODevice::WriteOnly))
        failed = htmlPath;
    else if (!csv.open(QIODevice::WriteOnly))
        failed = csvPath;
    else {
        // The table needs a fraction of the page's time: it is written meanwhile.
        std::future<bool> table =
            std::async(std::launch::async, [&] { return WriteCsvSheet(sheet, inputs, csv); });
        const bool pageWritten = WriteHtmlSheet(
            sheet, inputs, made, html, [&progress](qint64 written) { progress.writing(written); });
        const bool tableWritten = table.get();
        if (!pageWritten || !html.commit())
            failed = htmlPath;
        else if (!tableWritten || !csv.commit())
            failed = csvPath;
    }
    progress.finish();
    if (!failed.isEmpty()) {
        Complain(QStringLiteral("не атрымалася запісаць %1").arg(failed),
                 QStringLiteral("cannot write %1").arg(failed));
        return NoSheetMade;
    }
    ReportNotRead(inputs.notRead, htmlPath);
    Print(stdout,
          QStringLiteral("%1, %2: %3 %4, %5 %6\n")
              .arg(htmlPath, csvPath, QString::number(inputs.runs.size()),
                   QStringLiteral("вынікаў (results)"), QString::number(inputs.notRead.size()),
                   QStringLiteral("не прачытана (not read)")));
    return inputs.notRead.isEmpty() ? EverythingRead : SomethingNotRead;
}
