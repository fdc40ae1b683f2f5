#pragma once
// A watchdog for named pipes put where the program expects a file: opening
// such a pipe to read waits until someone writes to it, which in a classroom
// nobody ever does.
#include <QByteArray>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

// Stands by a named pipe: if, after a while, something still waits in open()
// to read from it, opens it for writing to let that go, and tells so.
class PipeRescuer {
public:
    explicit PipeRescuer(const QByteArray& path)
        : m_thread([this, path] {
              std::unique_lock lock(m_mutex);
              if (m_wake.wait_for(lock, std::chrono::seconds(3), [this] { return m_stopped; }))
                  return;
              // Succeeds only while a reader has the pipe open or waits to.
              const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd >= 0) {
                  m_rescued = true;
                  ::close(fd);
              }
          }) {}
    ~PipeRescuer() { stop(); }
    PipeRescuer(const PipeRescuer&) = delete;
    PipeRescuer& operator=(const PipeRescuer&) = delete;

    // True when the program had to be let out of its open().
    bool stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_rescued;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopped = false;
    bool m_rescued = false;
    std::thread m_thread;
};
