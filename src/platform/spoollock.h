#pragma once
// The lock that lets one program at a time deliver a spool's records: two
// programs of one account on one computer share the spool, and both
// delivering would write a record twice. The system takes it back when its
// holder ends, so nothing is ever left behind to clear, and nothing a pupil
// puts into the spool can stand in its way for good: a lock not had now is
// tried again at the next pass.
#include <QString>

#include <cstdint>

class SpoolLock {
public:
    explicit SpoolLock(const QString& folder); // tries once, without waiting
    ~SpoolLock();
    SpoolLock(const SpoolLock&) = delete;
    SpoolLock& operator=(const SpoolLock&) = delete;

    bool held() const { return m_handle != -1; }

private:
    std::intptr_t m_handle = -1;
};
