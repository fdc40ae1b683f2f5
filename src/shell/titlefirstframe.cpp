#include "shell/titlefirstframe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QWidget>

namespace {
constexpr int LongestWaitMs = 2000;

class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void ShowUntilFirstFrame(QWidget* title) {
    PaintSeen paint;
    title->installEventFilter(&paint);
    // Full-screen from its first mapping: a compositor never places it as an
    // ordinary window first.
    title->window()->showFullScreen();
    const QDeadlineTimer deadline(LongestWaitMs);
    // The title's 99 ms timer wakes the loop, so the deadline is noticed.
    // Keys that come meanwhile wait in the queue for the finished screens.
    while (!paint.seen && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    // The frame is flushed in the same pass as the paint; what was posted
    // for right after it goes now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    title->removeEventFilter(&paint);
}
