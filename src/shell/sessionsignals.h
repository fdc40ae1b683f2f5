#pragma once
// The desktop session's end as the system tells it: a log-out or shut-down
// sends SIGTERM (and a closed terminal SIGHUP). Either ends the program
// through EndProgram, from the event loop: a signal handler itself only
// writes a byte into a pipe, which the loop then reads.
#include <QObject>

class QSocketNotifier;

class SessionSignals : public QObject {
public:
    explicit SessionSignals(QObject* parent = nullptr);
    ~SessionSignals() override;
    SessionSignals(const SessionSignals&) = delete;
    SessionSignals& operator=(const SessionSignals&) = delete;

private:
    QSocketNotifier* m_notifier = nullptr;
};
