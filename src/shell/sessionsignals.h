#pragma once
// The desktop session's end as the system tells it. On Linux a log-out or
// shut-down sends SIGTERM (and a closed terminal SIGHUP); either ends the
// program through EndProgram, from the event loop: a signal handler itself
// only writes a byte into a pipe, which the loop then reads. On Windows the
// session's last message to the program's windows writes what is owed
// before it is answered.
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
