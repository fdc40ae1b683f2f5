#pragma once
// How the program's records reach their files without the screens ever
// waiting on a shared folder. A record for a shared folder is first kept in
// the computer's spool (platform/recordspool.h), synced, so that nothing
// shown to the pupil is lost whatever happens next; one delivery thread then
// writes the spool's records into their files, oldest first, through the one
// append routine. A record for a folder on this computer's own disk is
// written at once, as fast as the spool would take it, and kept in the
// spool when the file does not take it. A record its file did not take (the
// lock is not free, the server is away, the disk is full) stays in the spool
// and is tried again before the next record, at the next start, and every
// minute or so while the program idles; records of one file never overtake
// each other.
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

enum class RecordOutcome {
    Written, // in its file
    Kept,    // kept in the spool for a later delivery
    Lost,    // neither: the spool could not take it, nor its file
};
using RecordReport = std::function<void(RecordOutcome)>;

// What is known of a record when SubmitRecord returns.
enum class RecordHandedOver {
    Written,    // in its file already (a folder of this computer's own disk)
    Waiting,    // kept on the computer: its file of this computer's disk refused it
    Delivering, // kept on the computer; the delivery thread makes its first attempt now
                // (a shared folder, or a file whose older records wait)
    NotKept,    // the computer could not keep it: lost, unless the delivery thread's one
                // attempt at a shared folder writes it
};

// Hands the lines over as one record of `fileName` (relative to the working
// folder). Returns once the record is kept; `report` is called later on
// this thread with what its first delivery made of it.
RecordHandedOver SubmitRecord(const QString& fileName, const QStringList& lines,
                              RecordReport report = {});

// Start-up: the records an earlier run of the program kept are delivered.
void DeliverKeptRecords();

// The program's way out: makes one last attempt at every record handed
// over, cutting waits for a lock short, and stops the delivery thread.
// Returns within `bound` (a server that hangs is left to the next start:
// every record is kept in the spool already); true when it stopped in time.
bool FinishPendingRecords(std::chrono::milliseconds bound = std::chrono::milliseconds(3000));
