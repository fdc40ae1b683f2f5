#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QObject* watched, qint64 launchNs) : QObject(watched), m_launchNs(launchNs) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // The first widget painted starts the window's first paint pass (the
        // program's window itself draws nothing: its title screen does).
        if (event->type() == QEvent::Paint && !m_seen && widget) {
            m_seen = true;
            // The rest of the window is painted and the frame flushed in the
            // same pass: a zero timer fires after all of it.
            QTimer::singleShot(0, this, [this] {
                const double ms = (MonotonicNanoseconds() - m_launchNs) / 1e6;
                std::printf("first_frame_ms=%.2f rss_kib=%lld ", ms,
                            static_cast<long long>(ResidentKiB()));
                // Once the event loop runs, whatever start-up still had to
                // build after the first frame is there too.
                QTimer::singleShot(0, this, [] {
                    std::printf("rss_all_kib=%lld\n", static_cast<long long>(ResidentKiB()));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                });
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    qint64 m_launchNs;
    bool m_seen = false;
};

qint64 BootTimeNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
} // namespace

qint64 MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 LaunchNanoseconds(int argc, char** argv) {
    if (argc > 1)
        return QByteArray(argv[1]).toLongLong();
    // Field 22 of /proc/self/stat: the start in clock ticks since boot. The
    // command name in field 2 may hold blanks, so count after its ")".
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return MonotonicNanoseconds();
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = fields.value(19).toLongLong();
    const qint64 sinceStart = BootTimeNanoseconds() - ticks * (1000000000 / sysconf(_SC_CLK_TCK));
    return MonotonicNanoseconds() - sinceStart;
}

qint64 ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return -1;
}

void ReportFirstFrame(QWidget* window, qint64 launchNs) {
    new FirstPaintWatch(window, launchNs);
}

void ReportFirstFrameOfAnyWindow(qint64 launchNs) {
    new FirstPaintWatch(QCoreApplication::instance(), launchNs);
}
