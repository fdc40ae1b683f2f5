#pragma once
// A watchdog for code that must not wait on a named pipe: should it wait,
// a reader comes after `patience` and drains the pipe, so that the test ends
// either way, and `rescued` tells that it came.
#include <QByteArray>
#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

class PipeRescuer {
public:
    explicit PipeRescuer(const QString& path,
                         std::chrono::milliseconds patience = std::chrono::seconds(3))
        : m_pipe(QFile::encodeName(path)), m_patience(patience), m_thread([this] { watch(); }) {}
    ~PipeRescuer() {
        {
            std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    PipeRescuer(const PipeRescuer&) = delete;
    PipeRescuer& operator=(const PipeRescuer&) = delete;

    std::atomic<bool> rescued = false;

private:
    void watch() {
        std::unique_lock lock(m_mutex);
        if (m_done.wait_for(lock, m_patience, [this] { return m_over; }))
            return;
        const int fd = ::open(m_pipe.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return;
        rescued = true;
        while (!m_over) {
            char buffer[256];
            while (::read(fd, buffer, sizeof buffer) > 0) {
            }
            m_done.wait_for(lock, std::chrono::milliseconds(20));
        }
        ::close(fd);
    }

    QByteArray m_pipe;
    std::chrono::milliseconds m_patience;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_over = false;
    std::thread m_thread;
};
