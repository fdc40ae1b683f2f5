// vornaly-start: the desktop entry's command. It makes and enters the
// working folder, then becomes the program; with --sheet it shows the
// teacher the class sheet of that folder instead. Whatever stops it is told
// on standard error and, where there is a display, in a window.
#include "classsheet.h"
#include "platform/caption.h"
#include "platform/noscreenguard.h"
#include "platform/qtstrings_be.h"
#include "startertexts.h"
#include "workfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>
#ifdef _WIN32
#include <process.h>
#endif

namespace {
// A window only where someone can see and close it: not on the offscreen platform.
bool HasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
#ifdef _WIN32
    return true;
#endif
    return !platform.isEmpty() || !qgetenv("DISPLAY").isEmpty() ||
           !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

// A pupil is told to call the teacher; the teacher, who asked for the
// sheet, is told where the folder is set.
enum class Reader { Pupil, Teacher };

int Refuse(int argc, char** argv, const AdminText& why, const QString& settings,
           const AdminText& headline = StarterTexts::CannotStart(), Reader reader = Reader::Pupil,
           bool fromTheFolder = true) {
    QString belarusian = headline.belarusian + u'\n' + why.belarusian;
    QString english = headline.english + u'\n' + why.english;
    if (reader == Reader::Pupil)
        belarusian += u'\n' + StarterTexts::CallTheTeacher() + u'\n';
    if (fromTheFolder) {
        const AdminText hint =
            StarterTexts::ForTheTeacher().arg(QDir::toNativeSeparators(settings));
        belarusian += u'\n' + hint.belarusian;
        english += u'\n' + hint.english;
    }
    const QString text = belarusian + QStringLiteral("\n\n") + english;
    std::fprintf(stderr, "vornaly-start: %s\n", qUtf8Printable(text));
    if (HasDisplay()) {
        std::optional<QApplication> app;
        if (!qApp) {
            const NoScreenGuard guard("vornaly-start");
            app.emplace(argc, argv);
        }
        BelarusianQtStrings strings;
        QApplication::installTranslator(&strings);
        QMessageBox::critical(nullptr, ApplicationCaption, text);
    }
    return EXIT_FAILURE;
}

// The sheet is the teacher's own: it goes into his documents, not into the
// pupils' folder.
int ShowSheet(int argc, char** argv, const InstalledPlaces& places, const QString& folder) {
    std::optional<NoScreenGuard> guard(std::in_place, "vornaly-start");
    QApplication app(argc, argv);
    guard.reset();
    const QString sheetProgram =
        QFileInfo(places.program).absoluteDir().filePath(QStringLiteral("vornaly-sheet"));
    const QString output = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .filePath(QStringLiteral("Vornaly"));
    if (const auto problem = ShowClassSheet(sheetProgram, folder, output))
        return Refuse(argc, argv, problem->why, places.settings, StarterTexts::CannotShowSheet(),
                      Reader::Teacher, problem->fromTheFolder);
    return EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv) {
    const InstalledPlaces places = InstalledPlaces::Find();
    const QString folder =
        ChooseWorkFolder(qEnvironmentVariable("VORNALY_DIR"), places.settings, QDir::homePath());
    if (argc > 1 && qstrcmp(argv[1], "--sheet") == 0)
        return ShowSheet(argc, argv, places, folder);
    if (const auto problem = EnterWorkFolder(folder, places.samples))
        return Refuse(argc, argv, *problem, places.settings);
#ifdef _WIN32
    // Windows has no exec: the starter waits for the program and hands on its exit code.
    const std::wstring program = places.program.toStdWString();
    const std::wstring quoted = L'"' + program + L'"'; // the folder's name may hold blanks
    const intptr_t code = ::_wspawnl(_P_WAIT, program.c_str(), quoted.c_str(), nullptr);
    if (code != -1)
        return int(code);
#else
    const QByteArray program = QFile::encodeName(places.program);
    ::execl(program.constData(), program.constData(), static_cast<char*>(nullptr));
#endif
    const int error = errno;
    return Refuse(argc, argv,
                  StarterTexts::CannotRun().arg(QDir::toNativeSeparators(places.program),
                                                FailureReason(error)),
                  places.settings);
}
