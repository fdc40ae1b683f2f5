#pragma once
// The lock under which a record is appended to a file in a folder that
// several computers write to at once (the school's file server). The file
// server itself must keep the writers apart: the client caches of the other
// computers know neither their locks nor the true end of the file.
//
// The lock is a folder beside the target, the target's name with ".lock"
// appended (platform/lockfolder.h). A holder keeps its lock fresh (touches
// it) while it holds it, however long a write on a stalling server takes;
// a lock that stays the same for the stale age, minutes, belongs to a
// computer that died holding it and is taken over under a second lock,
// ".lock.break", so that of two computers that judge it stale only one
// removes it. A holder looks before it writes and before it releases
// whether the lock is still the folder it made: one that stalled for longer
// than the stale age writes nothing and leaves the new holder's lock alone.
// The program takes over only folders: a plain file of that name is no lock
// of the program's and is left alone (the record then waits in the spool).
#include "platform/filetimings.h"

#include <QString>

#include <atomic>
#include <memory>

class HeldLockFolder;

class AppendLock {
public:
    enum class State {
        Held,    // this process holds the lock
        Busy,    // the lock could not be had within the wait
        Refused, // the folder takes no new entries (write-protected)
    };
    // Waits for the lock up to the timings' wait, or until `giveUp` is set.
    AppendLock(const QString& target, const FileTimings& timings,
               const std::atomic<bool>* giveUp = nullptr);
    ~AppendLock();
    AppendLock(const AppendLock&) = delete;
    AppendLock& operator=(const AppendLock&) = delete;

    State lockState() const { return m_state; }
    // Whether the lock is still the one this process took, asked of the
    // server: false once another computer has taken it over.
    bool stillHeld() const;

private:
    QString m_path;
    State m_state = State::Busy;
    std::unique_ptr<HeldLockFolder> m_held;
};

// Removes the renamed lock folders that any computer left behind in the
// folder (a live lock never has a name of their form).
void SweepLeftLockFolders(const QString& folder);
