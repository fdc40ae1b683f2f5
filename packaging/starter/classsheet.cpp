/*
 * Has a separate program write the class sheet into the output folder, waits for it, then hands
 * the page to the desktop's browser. Each stage runs only if the one before succeeded, and the
 * first failure returns its message; nullopt means the page was handed over.
 */
#include "classsheet.h"

#include "startertexts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
// A school year of files takes the sheet about two seconds.
constexpr int SheetPatienceMs = 120'000;
constexpr int NoSheetMade = 2; // vornaly-sheet's exit code when it wrote nothing
} // namespace

std::optional<QString> ShowClassSheet(const QString& sheetProgram, const QString& folder,
                                      const QString& outputFolder) {
    if (!QFileInfo(folder).isDir())
        return StarterTexts::NoFolderForSheet().arg(folder);
    if (!QDir().mkpath(outputFolder))
        return StarterTexts::CannotMake().arg(outputFolder, StarterTexts::NoPermission());
    QProcess sheet;
    // Only standard output is passed through; standard error stays captured for the failure
    // message below.
    sheet.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    sheet.start(sheetProgram, {QStringLiteral("-o"), outputFolder, folder});
    // The wait also fails when the program never started. Exit code 1 is still accepted, since
    // only 2 and above count as no sheet.
    if (!sheet.waitForFinished(SheetPatienceMs) || sheet.exitStatus() != QProcess::NormalExit ||
        sheet.exitCode() >= NoSheetMade) {
        const QString why = QString::fromLocal8Bit(sheet.readAllStandardError()).trimmed();
        sheet.kill();
        return StarterTexts::CannotMakeSheet().arg(folder,
                                                   why.isEmpty() ? sheet.errorString() : why);
    }
    const QString page = QDir(outputFolder).filePath(QStringLiteral("sheet.html"));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        return StarterTexts::CannotOpenSheet().arg(page);
    return std::nullopt;
}
