/*
 * Runs the sheet program as a child process and hands the page it wrote to the desktop's browser.
 * The steps run in a fixed order, and the first that fails ends the call with its text and a flag
 * telling whether the folder setting may be to blame. The call blocks until the child ends or its
 * time is up.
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

std::optional<SheetProblem> ShowClassSheet(const QString& sheetProgram, const QString& folder,
                                           const QString& outputFolder) {
    // Paths as the system writes them: C:\Users\... on Windows.
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir())
        return SheetProblem{StarterTexts::NoFolderForSheet().arg(shownFolder), true};
    if (!QDir().mkpath(outputFolder))
        return SheetProblem{StarterTexts::CannotMake().arg(QDir::toNativeSeparators(outputFolder),
                                                           StarterTexts::NoPermission()),
                            false};
    QProcess sheet;
    sheet.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    sheet.start(sheetProgram, {QStringLiteral("-o"), outputFolder, folder});
    // Exit code 1 still counts as a sheet made, and its page is opened; 2 and above, a crash, a
    // failed start or a timeout do not.
    if (!sheet.waitForFinished(SheetPatienceMs) || sheet.exitStatus() != QProcess::NormalExit ||
        sheet.exitCode() >= NoSheetMade) {
        const QString why = QString::fromLocal8Bit(sheet.readAllStandardError()).trimmed();
        sheet.kill();
        // A program that never started has written nothing, so Qt's own error text becomes the
        // reason.
        const QString said = why.isEmpty() ? sheet.errorString() : why;
        return SheetProblem{StarterTexts::CannotMakeSheet().arg(shownFolder, said), true};
    }
    const QString page = QDir(outputFolder).filePath(QStringLiteral("sheet.html"));
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
        return SheetProblem{StarterTexts::CannotOpenSheet().arg(QDir::toNativeSeparators(page)),
                            false};
    return std::nullopt;
}
