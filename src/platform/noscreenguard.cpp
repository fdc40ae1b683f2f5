#include "platform/noscreenguard.h"

#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace {
QString NoScreenText() {
    return QStringLiteral("Не знойдзены экран, на якім праграма магла б паказаць свае вокны: "
                          "яна працуе толькі на працоўным стале.\n"
                          "No screen was found to show the program's windows on: it runs only on "
                          "a desktop.");
}

// A message with its context's texts, which are the sources' own and outlive the guard.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

const char* guardedProgram = nullptr;
QtMessageHandler nextHandler = nullptr;
QList<HeldMessage>* held = nullptr;

// The platform's warnings are held back: when the fatal end follows, the one
// Belarusian line is all that is said.
void Guard(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held->append({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // Each line of it says whose it is: several programs may share the log.
    for (const QString& line : NoScreenText().split(u'\n'))
        std::fprintf(stderr, "%s: %s\n", guardedProgram, qUtf8Printable(line));
    std::fflush(stderr);
    // No destructors: the application object is half made.
    std::_Exit(NoScreenStatus);
}
} // namespace

NoScreenGuard::NoScreenGuard(const char* program) {
    guardedProgram = program;
    held = new QList<HeldMessage>;
    nextHandler = qInstallMessageHandler(Guard);
}

NoScreenGuard::~NoScreenGuard() {
    qInstallMessageHandler(nextHandler);
    for (const HeldMessage& message : std::as_const(*held)) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        nextHandler(message.type, context, message.text);
    }
    delete held;
    held = nullptr;
}
