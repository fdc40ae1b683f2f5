#include "platform/recordappend.h"

#include "platform/appendlock.h"
#include "platform/plainappendfile.h"

#include <optional>

namespace {
using Placement = PlainAppendFile::Placement;

bool AlreadyThere(const PlainAppendFile& file, qint64 size, const QByteArray& block,
                  const AppendRules& rules) {
    if (!rules.mayBeThere)
        return false;
    const qint64 length = block.size();
    if (rules.earlierStart >= 0 && rules.earlierStart + length <= size &&
        file.read(rules.earlierStart, length) == block)
        return true;
    return size >= length && file.read(size - length, length) == block;
}

// A close that failed may have left the record's bytes in the file: they go
// unless something was appended after them.
void TakeBackAfterClose(const QString& fileName, Placement placement, qint64 start, qint64 end) {
    PlainAppendFile again(fileName, placement);
    if (again.isOpen() && again.size() == end && again.truncate(start))
        again.sync();
}

// `lock`: the shared folder's lock this write runs under, or none.
FileResult WriteRecord(const QString& fileName, const QByteArray& block, const AppendRules& rules,
                       const AppendLock* lock) {
    const Placement placement = rules.shared ? Placement::ServerSize : Placement::SystemEnd;
    PlainAppendFile file(fileName, placement);
    switch (file.openResult()) {
    case PlainAppendFile::Opened::NotPlainFile:
        return FileResult::NotPlainFile;
    case PlainAppendFile::Opened::CannotOpen:
        return FileResult::CannotOpen;
    case PlainAppendFile::Opened::Existing:
    case PlainAppendFile::Opened::Created:
        break;
    }
    // Read once, under the lock: the record is looked for and written there.
    const qint64 size = file.size();
    if (size < 0)
        return FileResult::WriteFailed;
    if (AlreadyThere(file, size, block, rules))
        return FileResult::Ok;
    if (rules.beforeWrite && !rules.beforeWrite(size))
        return FileResult::WriteFailed;
    // A holder that stalled for longer than the stale age has lost its lock:
    // the new holder writes at this very offset, and a cut would cut its record.
    const auto stillMine = [lock] { return !lock || lock->stillHeld(); };
    if (!stillMine())
        return FileResult::Busy;
    const PlainAppendFile::Written written = file.write(block, size);
    const bool whole = written.length == block.size() && file.sync();
    if (!whole) {
        // The file is cut back to where it ended before, so that the next
        // record never joins a fragment.
        if (written.length > 0 && stillMine() && file.truncate(written.start))
            file.sync();
        return FileResult::WriteFailed;
    }
    if (!file.close()) {
        if (stillMine())
            TakeBackAfterClose(fileName, placement, written.start, written.start + written.length);
        return FileResult::WriteFailed;
    }
    if (file.openResult() == PlainAppendFile::Opened::Created && !SyncFolderOf(fileName))
        return FileResult::WriteFailed;
    return FileResult::Ok;
}
} // namespace

FileResult AppendRecord(const QString& fileName, const QByteArray& block,
                        const AppendRules& rules) {
    if (!rules.shared)
        return WriteRecord(fileName, block, rules, nullptr);
    const AppendLock lock(fileName, rules.timings, rules.giveUp);
    if (lock.lockState() == AppendLock::State::Busy)
        return FileResult::Busy;
    // A folder that takes no lock takes no lock from any computer: the record
    // is still tried, as it would be without the lock.
    return WriteRecord(fileName, block, rules,
                       lock.lockState() == AppendLock::State::Held ? &lock : nullptr);
}
