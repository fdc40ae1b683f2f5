// vornaly-start: the desktop entry's command. It makes and enters the
// working folder, then becomes the program. Whatever stops it is told on
// standard error and, where there is a display, in a window.
#include "platform/qtstrings_be.h"
#include "startertexts.h"
#include "workfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
// A window only where someone can see and close it: not on the offscreen platform.
bool HasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    return !platform.isEmpty() || !qgetenv("DISPLAY").isEmpty() ||
           !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

int Refuse(int argc, char** argv, const QString& why, const QString& settings) {
    const QString text = startertext::CannotStart + u'\n' + why + u'\n' +
                         startertext::CallTheTeacher + QStringLiteral("\n\n") +
                         startertext::ForTheTeacher.arg(settings);
    std::fprintf(stderr, "vornaly-start: %s\n", qUtf8Printable(text));
    if (HasDisplay()) {
        QApplication app(argc, argv);
        BelarusianQtStrings strings;
        QApplication::installTranslator(&strings);
        QMessageBox::critical(nullptr, startertext::Caption, text);
    }
    return EXIT_FAILURE;
}
} // namespace

int main(int argc, char** argv) {
    const InstalledPlaces places = InstalledPlaces::Find();
    const QString folder =
        ChooseWorkFolder(qEnvironmentVariable("VORNALY_DIR"), places.settings, QDir::homePath());
    if (const auto problem = EnterWorkFolder(folder, places.samples))
        return Refuse(argc, argv, *problem, places.settings);
    const QByteArray program = QFile::encodeName(places.program);
    ::execl(program.constData(), program.constData(), static_cast<char*>(nullptr));
    const int error = errno;
    return Refuse(argc, argv, startertext::CannotRun.arg(places.program, FailureReason(error)),
                  places.settings);
}
