#pragma once
// A pupil at another computer of the class who keeps a lock folder of the
// shared folder there and fresh, as `mkdir -p X.lock; touch X.lock` every
// 100 ms would, until stopped.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

class LockBlocker {
public:
    explicit LockBlocker(const QString& lock) : m_lock(QFile::encodeName(lock)) {
        m_thread = std::thread([this] {
            while (!m_stop) {
                ::mkdir(m_lock.constData(), 0777);
                ::utimensat(AT_FDCWD, m_lock.constData(), nullptr, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~LockBlocker() { stop(); }
    void stop() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    QByteArray m_lock;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};
