#include "windowsystem/displayloss.h"

#include <QString>
#include <cstdlib>

namespace {
QtMessageHandler nextHandler = nullptr;
// Set once, for the process's life: the exit handler needs it after main.
std::function<void()>& OnLoss() {
    static std::function<void()> onLoss;
    return onLoss;
}

// Qt's words, from the xcb platform (its event dispatcher and its Xlib I/O
// error handler), just before it calls exit(1).
bool TellsXConnectionBroke(const QString& text) {
    return text.startsWith(QLatin1String("The X11 connection broke"));
}

void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (nextHandler)
        nextHandler(type, context, text);
    if (type == QtWarningMsg && TellsXConnectionBroke(text) && OnLoss())
        OnLoss()();
}

void AtExit() {
    if (OnLoss())
        OnLoss()();
}
} // namespace

void WatchDisplayLoss(std::function<void()> onLoss) {
    const bool watching = static_cast<bool>(OnLoss());
    OnLoss() = std::move(onLoss);
    if (watching)
        return;
    nextHandler = qInstallMessageHandler(Watch);
    std::atexit(AtExit);
}
