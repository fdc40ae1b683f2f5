#include "platform/recordappend.h"

#include "platform/appendlock.h"
#include "platform/plainappendfile.h"

#include <optional>

namespace {
using Placement = PlainAppendFile::Placement;

bool AlreadyThere(const PlainAppendFile& file, const QByteArray& block, const AppendRules& rules) {
    if (!rules.mayBeThere)
        return false;
    const qint64 size = file.size(), length = block.size();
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

FileResult WriteRecord(const QString& fileName, const QByteArray& block, const AppendRules& rules) {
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
    if (AlreadyThere(file, block, rules))
        return FileResult::Ok;
    if (rules.beforeWrite && !rules.beforeWrite(file.size()))
        return FileResult::WriteFailed;
    const PlainAppendFile::Written written = file.write(block);
    const bool whole = written.length == block.size() && file.sync();
    if (!whole) {
        // The file is cut back to where it ended before, so that the next
        // record never joins a fragment.
        if (written.length > 0 && file.truncate(written.start))
            file.sync();
        return FileResult::WriteFailed;
    }
    if (!file.close()) {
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
        return WriteRecord(fileName, block, rules);
    const AppendLock lock(fileName, rules.timings, rules.giveUp);
    if (lock.lockState() == AppendLock::State::Busy)
        return FileResult::Busy;
    // A folder that takes no lock takes no lock from any computer: the record
    // is still tried, as it would be without the lock.
    return WriteRecord(fileName, block, rules);
}
