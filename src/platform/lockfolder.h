#pragma once
// The lowest layer of the shared folder's lock: an empty folder beside the
// target file, which the file server lets only one computer make. Each
// operating system has its own implementation file; the waiting, the
// taking over of a dead computer's lock and the rest of the policy live
// above it, in appendlock.h.
#include <QString>

enum class LockFolderMade {
    Made,    // this call made it: the lock is held
    Taken,   // something of that name is there already
    Refused, // the folder takes no new entries (write-protected, gone)
    Failed,  // a passing failure of the client; worth trying again
};
LockFolderMade MakeLockFolder(const QString& path);

// What the file server says about a name now, past the client's cache. A
// folder made anew has new times, so two looks with equal times saw the
// same lock; anything but a folder is no lock of the program's.
struct LockEntry {
    enum class Kind { Missing, Folder, Other };
    Kind kind = Kind::Missing;
    long long modifiedSec = 0, modifiedNsec = 0, changedSec = 0, changedNsec = 0;
    bool operator==(const LockEntry&) const = default;
};
LockEntry LookAtLockEntry(const QString& path);

// Sets the folder's modified time to now, as a holder that is alive keeps
// its lock; true when the server took it.
bool TouchLockFolder(const QString& path);

// Renames a lock folder, so that its name is free at once. True when the
// folder is now under the new name, also when the call reported an error
// (smbnetfs, the SMB client over FUSE of the classroom tests, did so).
bool RenameLockFolder(const QString& from, const QString& to);

// Removes an empty folder; true when the server says it is gone.
bool RemoveLockFolder(const QString& path);
