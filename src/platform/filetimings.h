#pragma once
// How long the program waits on a shared folder. Tests pin shorter ones
// through PinnedMachine; the program never changes them.
#include <chrono>

struct FileTimings {
    // How long a writer waits for the shared folder's lock; after that the
    // record stays in the computer's spool for a later delivery.
    std::chrono::milliseconds lockWait{5000};
    // A lock that has not changed for this long belongs to a computer that
    // died holding it and is taken over. A live holder keeps it for
    // milliseconds and touches it every sixth of this while it holds it, so
    // a write that stalls on the server for seconds keeps its lock; no
    // screen waits for a shared folder, so a dead lock may cost minutes.
    std::chrono::milliseconds staleAge{180000};
    // How often records kept in the spool are tried again while the program idles.
    std::chrono::milliseconds retryEvery{60000};
};

// The timings in use: the program's own unless a test pinned others.
FileTimings CurrentFileTimings();
