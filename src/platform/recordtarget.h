#pragma once
// Whether a kept record may go into its file now. A spool lies in the
// pupils' own account, so its entries are no more trusted than any file a
// pupil can write: a record goes only into one of the program's own files
// ("Protokol" or a results file) in a working folder, named without a link
// or a step up, on the file system it was kept for.
#include "platform/recordspool.h"

enum class TargetState {
    Ready,    // the record may be written now
    Away,     // the folder is not there, or another file system is mounted in its place
    NotOwned, // no file of the program's: left in the spool, never written
};

// The entry's names alone: one of the program's files in an absolute folder
// without a step up.
bool NamesOwnFile(const RecordSpool::Entry& entry);
// The entry's folder as it is now (the same for every entry of the folder).
TargetState KeptRecordFolder(const RecordSpool::Entry& entry);
