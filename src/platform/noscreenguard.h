#pragma once
// Making the application object where no screen can be opened (a text
// console, an ssh session, a display that is gone): Qt would print its own
// English words and abort, leaving a core file in the working folder. While
// a guard lives, that end is replaced by a Belarusian line on standard error
// and a plain failure status.
#include <QtGlobal>

class NoScreenGuard {
public:
    // `program` opens the line on standard error ("vornaly: ...").
    explicit NoScreenGuard(const char* program);
    // The application has been made: what the platform said meanwhile goes
    // on to the usual handler, and the guard steps aside.
    ~NoScreenGuard();
    NoScreenGuard(const NoScreenGuard&) = delete;
    NoScreenGuard& operator=(const NoScreenGuard&) = delete;
};

// The status a start without a screen ends with.
inline constexpr int NoScreenStatus = 1;
