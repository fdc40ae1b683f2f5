#include "shell/sessionsignals.h"

#include "shell/programend.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <windows.h>

namespace {
// The last message of a log-out or shut-down (WM_ENDSESSION, the session
// really ends): the system ends the process as soon as it is answered, and
// the event loop does not run again.
class SessionEndMessage : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        const auto* msg = static_cast<const MSG*>(message);
        if (eventType == "windows_generic_MSG" && msg->message == WM_ENDSESSION && msg->wParam)
            WriteOwedRecords();
        return false;
    }
};
SessionEndMessage sessionEndMessage;
} // namespace

SessionSignals::SessionSignals(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installNativeEventFilter(&sessionEndMessage);
}
SessionSignals::~SessionSignals() {
    QCoreApplication::instance()->removeNativeEventFilter(&sessionEndMessage);
}
