#pragma once
// A watchdog for code that must not wait on a named pipe put where the
// program expects a file: opening a pipe waits until the other side comes,
// which in a classroom nobody ever does. Should the code still wait after
// `patience`, the watchdog comes as the other side (a writer that closes at
// once for a waiting reader, a reader that drains for a waiting writer), so
// that the test ends either way, and tells that it had to.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

class PipeRescuer {
public:
    explicit PipeRescuer(const QByteArray& path,
                         std::chrono::milliseconds patience = std::chrono::seconds(3))
        : m_pipe(path), m_patience(patience), m_thread([this] { watchPipe(); }) {}
    explicit PipeRescuer(const QString& path,
                         std::chrono::milliseconds patience = std::chrono::seconds(3))
        : PipeRescuer(QFile::encodeName(path), patience) {}
    ~PipeRescuer() { stop(); }
    PipeRescuer(const PipeRescuer&) = delete;
    PipeRescuer& operator=(const PipeRescuer&) = delete;

    // Ends the watchPipe; true when the code had to be let out of its wait.
    bool stop() {
        {
            std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_done.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return rescued;
    }

    std::atomic<bool> rescued = false;

private:
    void watchPipe() {
        std::unique_lock lock(m_mutex);
        if (m_done.wait_for(lock, m_patience, [this] { return m_over; }))
            return;
        rescued = true;
        // Succeeds only while a reader has the pipe open or waits to.
        const int writer = ::open(m_pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
        const int reader = ::open(m_pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader < 0)
            return;
        while (!m_over) {
            char buffer[256];
            while (::read(reader, buffer, sizeof buffer) > 0) {
            }
            m_done.wait_for(lock, std::chrono::milliseconds(20));
        }
        ::close(reader);
    }

    QByteArray m_pipe;
    std::chrono::milliseconds m_patience;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_over = false;
    std::thread m_thread;
};
