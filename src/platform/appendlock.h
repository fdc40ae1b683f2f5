#pragma once
// Appending to a file in a folder that several computers write to at once
// (the school's file server). The file server itself must keep the writers
// apart: the client caches of the other computers know neither their locks
// nor the true end of the file.
//
// The lock is a folder beside the target, the target's name with ".lock"
// appended, made with mkdir: the server refuses a second one, also to other
// computers. Under it the file is opened anew, its size is asked of the
// server, the block is written at that offset and synced, the file is
// closed, and the lock is renamed away and removed.
#include "platform/textfile.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace AppendLockTimes {
// How long a writer waits for the lock before the write counts as failed.
inline constexpr std::chrono::milliseconds WaitBound{5000};
// A lock that has not changed for this long belongs to a computer that died
// holding it (a live holder keeps it for milliseconds) and is taken over.
inline constexpr std::chrono::milliseconds StaleAge{2000};
} // namespace AppendLockTimes

class AppendLock {
public:
    enum class State {
        Held,    // this process holds the lock
        Busy,    // another computer held it for the whole wait
        Refused, // the folder takes no new entries (write-protected)
    };
    explicit AppendLock(const QString& target);
    ~AppendLock();
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

    State lockState() const { return m_state; }

private:
    QByteArray m_path;
    State m_state = State::Busy;
};

// Appends the block whole under the lock, at the end of the file as the
// server knows it; creates the file when it does not exist.
FileResult AppendToSharedFile(const QString& fileName, const QByteArray& block);
