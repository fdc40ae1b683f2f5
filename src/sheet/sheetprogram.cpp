/*
 * Carries one command from its arguments to its exit code: options are checked, the folders read
 * into a SheetInputs, merged into a Sheet, and written as HTML and CSV. A stage that cannot go on
 * complains on stderr and returns NoSheetMade, so later stages may count on what earlier ones
 * checked. The writers run side by side, sharing the Sheet and the protocol sources as const data
 * while each fills a file of its own. One TerminalProgress serves both reading and writing, and it
 * is finished before any message is printed after it.
 */
#include "sheet/sheetprogram.h"

#include "platform/replacedfile.h"
#include "sheet/commandline.h"
#include "sheet/csvsheet.h"
#include "sheet/folderreader.h"
#include "sheet/htmlsheet.h"
#include "sheet/sheettexts.h"
#include "sheet/terminalprogress.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <future>
#include <memory>
#include <vector>

namespace {

// The bytes go out as UTF-8 whatever the locale. The flush keeps stdout, which may be buffered, in
// step with what stderr shows.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

void Complain(const QString& text) {
    Print(stderr, QStringLiteral("vornaly-sheet: %1\n").arg(text));
}

// The first of what was not read, for a teacher at the terminal; the page
// lists all of it.
void ReportNotRead(const QList<NotReadItem>& items, const QString& page) {
    constexpr qsizetype Shown = 10;
    for (qsizetype i = 0; i < std::min(items.size(), Shown); ++i) {
        const NotReadItem& item = items[i];
        // Both values go into one arg call, so a file name that itself holds "%2" is not taken for
        // a placeholder.
        const QString place =
            item.line > 0 ? QStringLiteral("%1:%2").arg(item.file, QString::number(item.line))
                          : item.file;
        Print(stderr, QStringLiteral("vornaly-sheet: %1: %2\n")
                          .arg(place, SheetTexts::ReasonText(item.reason)));
    }
    // With 13 items ten are named above and MoreNotRead is given 3.
    if (items.size() > Shown)
        Complain(SheetTexts::MoreNotRead(items.size() - Shown, page));
}

// Every file of the sheet is written anew and put in place only when all of
// them were written whole; the protocols' and lessons' pages go first, so
// that the main page never links to a page not yet there.
QString WriteSheetFiles(const Sheet& sheet, const QList<ProtocolSource>& sources,
                        const QDir& outDir, TerminalProgress& progress) {
    const auto path = [&outDir](const QString& name) {
        return QDir::cleanPath(outDir.filePath(name));
    };
    std::vector<std::unique_ptr<ReplacedFile>> pages;
    // Page 0 belongs to the pupils in no class list and exists only when there are some; classes
    // count from 1. So pages[i] holds page i + firstPage, while lessonPages[i] holds page i + 1.
    const int firstPage = sheet.unlisted.isEmpty() ? 1 : 0;
    for (int page = firstPage; page <= sheet.classes.size(); ++page)
        pages.push_back(std::make_unique<ReplacedFile>(path(ProtocolPageName(page))));
    std::vector<std::unique_ptr<ReplacedFile>> lessonPages;
    for (int page = 1; page <= sheet.classes.size(); ++page)
        lessonPages.push_back(std::make_unique<ReplacedFile>(path(LessonsPageName(page))));
    ReplacedFile html(path(QLatin1String(SheetHtmlName)));
    ReplacedFile csv(path(QLatin1String(SheetCsvName)));
    // Every file is opened before the first thread starts, so these early returns leave no writer
    // running.
    for (const auto& page : pages) {
        if (!page->open())
            return page->target();
    }
    for (const auto& page : lessonPages) {
        if (!page->open())
            return page->target();
    }
    if (!html.open())
        return html.target();
    if (!csv.open())
        return csv.target();
    const QDateTime made = QDateTime::currentDateTime();
    // The protocols' pages and the table are written meanwhile, each on a
    // thread of its own: a year's protocols are the bulk of the work.
    std::vector<std::future<bool>> writers;
    // The index is captured by value because the loop goes on changing it. The rest is captured by
    // reference, which holds as long as the futures are declared after the files: a future from
    // std::async waits for its thread when destroyed, and that happens before the files go.
    for (std::size_t i = 0; i < pages.size(); ++i)
        writers.push_back(std::async(std::launch::async, [&, i] {
            return WriteProtocolPage(sheet, sources, int(i) + firstPage, pages[i]->device());
        }));
    std::vector<std::future<bool>> lessonWriters;
    for (std::size_t i = 0; i < lessonPages.size(); ++i)
        lessonWriters.push_back(std::async(std::launch::async, [&, i] {
            return WriteLessonsPage(sheet, int(i) + 1, lessonPages[i]->device());
        }));
    std::future<bool> table =
        std::async(std::launch::async, [&] { return WriteCsvSheet(sheet, csv.device()); });
    // The main page is written on the calling thread, so progress is touched by this thread alone.
    const bool pageWritten = WriteHtmlSheet(
        sheet, made, html.device(), [&progress](qint64 written) { progress.writing(written); });
    QString othersFailed;
    for (std::size_t i = 0; i < writers.size(); ++i) {
        // get() stands first in the condition, so each writer is waited for even after one has
        // failed; the first failure is the one kept.
        if (!writers[i].get() && othersFailed.isEmpty())
            othersFailed = pages[i]->target();
    }
    for (std::size_t i = 0; i < lessonWriters.size(); ++i) {
        if (!lessonWriters[i].get() && othersFailed.isEmpty())
            othersFailed = lessonPages[i]->target();
    }
    if (!table.get() && othersFailed.isEmpty())
        othersFailed = csv.target();
    if (!pageWritten)
        return html.target();
    if (!othersFailed.isEmpty())
        return othersFailed;
    for (const auto* group : {&pages, &lessonPages}) {
        for (const auto& page : *group) {
            if (!page->commit())
                return page->target();
        }
    }
    if (!csv.commit())
        return csv.target();
    // An empty string means success; otherwise the result is the path of the file that failed,
    // which the caller names to the user.
    return html.commit() ? QString() : html.target();
}

} // namespace

int RunSheetProgram(const QStringList& arguments) {
    // The order of the checks decides: an error wins over help, and help over version.
    const SheetOptions options = ParseSheetOptions(arguments);
    if (!options.error.isEmpty()) {
        Complain(SheetTexts::WrongCommand() + QStringLiteral(": ") + options.error);
        Print(stderr, QStringLiteral("vornaly-sheet --help\n"));
        return NoSheetMade;
    }
    if (options.help) {
        Print(stdout, SheetHelpText());
        return EverythingRead;
    }
    if (options.version) {
        // VORNALY_VERSION has to be a string literal, since it is joined to its neighbours at
        // compile time.
        Print(stdout, QStringLiteral("vornaly-sheet " VORNALY_VERSION "\n"));
        return EverythingRead;
    }
    // Checked before the reading, so a wrong output folder is reported at once. It is not created
    // here.
    const QFileInfo output(options.outputFolder);
    if (!output.isDir()) {
        Complain(SheetTexts::NoFolder(options.outputFolder));
        return NoSheetMade;
    }

    TerminalProgress progress(stderr);
    const SheetInputs inputs = ReadFolders(
        options.folders, [&progress](qint64 done, qint64 total) { progress.reading(done, total); });
    // With no folder readable, each item of notRead is reported as a folder.
    if (inputs.folders.isEmpty()) {
        progress.finish();
        for (const NotReadItem& item : inputs.notRead)
            Complain(SheetTexts::NoFolder(item.file));
        Complain(SheetTexts::NoFolderReadable());
        return NoSheetMade;
    }
    // All three must be missing: a class list alone, without a single result, still makes a sheet.
    if (inputs.rolls.isEmpty() && inputs.resultsFiles == 0 && inputs.protocols.isEmpty()) {
        progress.finish();
        QStringList folders; // "." tells the teacher nothing: the folders as full paths
        for (const QString& folder : inputs.folders)
            folders.append(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()));
        Complain(SheetTexts::NothingInFolders(folders.join(QStringLiteral(", "))));
        return NoSheetMade;
    }
    // The inputs must outlive the writing: each ProtocolRef in the sheet is only an index into
    // inputs.protocols.
    const Sheet sheet = BuildSheet(inputs, SheetPeriod{options.from, options.to});
    const QDir outDir(options.outputFolder);
    const QString failed = WriteSheetFiles(sheet, inputs.protocols, outDir, progress);
    progress.finish();
    if (!failed.isEmpty()) {
        Complain(SheetTexts::CannotWrite(failed));
        return NoSheetMade;
    }
    const QString htmlPath = QDir::cleanPath(outDir.filePath(QLatin1String(SheetHtmlName)));
    const QString csvPath = QDir::cleanPath(outDir.filePath(QLatin1String(SheetCsvName)));
    ReportNotRead(inputs.notRead, htmlPath);
    Print(stdout, SheetTexts::Written(htmlPath + QStringLiteral(", ") + csvPath, inputs.runs.size(),
                                      inputs.notRead.size()) +
                      u'\n');
    // The files are in place in both cases; the code tells only whether notRead is empty.
    return inputs.notRead.isEmpty() ? EverythingRead : SomethingNotRead;
}
