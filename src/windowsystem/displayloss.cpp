#include "windowsystem/displayloss.h"

#include "shell/programend.h"

#include <QString>
#include <cstdlib>

namespace {
QtMessageHandler nextHandler = nullptr;

// Qt's words, from the xcb platform (its event dispatcher and its Xlib I/O
// error handler), just before it calls exit(1).
bool TellsXConnectionBroke(const QString& text) {
    return text.startsWith(QLatin1String("The X11 connection broke"));
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (nextHandler)
        nextHandler(type, context, text);
    if (type == QtWarningMsg && TellsXConnectionBroke(text))
        WriteOwedRecords();
}
} // namespace

void WatchDisplayLoss() {
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    nextHandler = qInstallMessageHandler(Watch);
    std::atexit(WriteOwedRecords);
}
