#pragma once
// Where a record may wait and how a folder is judged: the computer's own
// spool of records not yet delivered, and whether a working folder is one
// that other computers write to. Tests pin both through PinnedMachine.
#include "platform/filetimings.h"

#include <QString>

#include <optional>

// The computer's own folder for records kept until their folder takes them,
// outside every working folder: the pinned one or SystemSpoolFolder().
QString SpoolFolder();
// Where this system keeps the spool (spoolfolder_*.cpp): a place of the
// computer's own that a session's end does not wipe, when the package made
// one, otherwise a folder of this computer's own in the user's data folder.
QString SystemSpoolFolder();
// The computer's name as a folder name of the spool: letters, digits and
// '-' as they are, anything else as %XX; "-" when the name is empty.
QString ComputerSpoolName();

// Whether the folder of `fileName` is written by other computers too: the
// pinned answer or the file system's kind (platform/filesystemkind.h).
bool IsSharedFolderOf(const QString& fileName);

// All of it at one moment, for the thread that delivers records.
struct RecordPlaces {
    QString spoolFolder;
    FileTimings timings;
    std::optional<bool> shared; // pinned; otherwise the file system is asked
    bool isShared(const QString& fileName) const;
};
RecordPlaces CurrentRecordPlaces();
