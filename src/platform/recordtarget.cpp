#include "platform/recordtarget.h"

#include "platform/filenames.h"
#include "platform/filesystemkind.h"
#include "platform/plainfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// A folder where a pupil could have finished a run: it holds a class list,
// or "Protokol" from an earlier run.
bool LooksLikeWorkingFolder(const QString& folder) {
    const QList<QByteArray> names = PlainFileNames(QFile::encodeName(folder));
    return std::any_of(names.begin(), names.end(), [](const QByteArray& name) {
        return name == ProtocolFileName ||
               name.toLower().endsWith(QByteArray(ClassListEnding).toLower());
    });
}

// No link anywhere on the way: the folder is the one the record was made in
// (the working folder's name is the one the system gives, links resolved).
// On Windows a mapped drive or a subst has another final name than the one
// the program works under: there the folder itself must be no link.
bool ReachedWithoutLink(const QFileInfo& folder) {
#ifdef Q_OS_WIN
    return !folder.isSymbolicLink() && !folder.isJunction();
#else
    return folder.canonicalFilePath() == folder.absoluteFilePath();
#endif
}
} // namespace

bool NamesOwnFile(const RecordSpool::Entry& entry) {
    return IsRecordFileName(entry.fileName) && QDir::isAbsolutePath(entry.folder) &&
           QDir::cleanPath(entry.folder) == entry.folder;
}

TargetState KeptRecordFolder(const RecordSpool::Entry& entry) {
    const QString& folder = entry.folder;
    const QFileInfo info(folder);
    if (!info.isDir())
        return TargetState::Away;
    if (!ReachedWithoutLink(info))
        return TargetState::NotOwned;
    if (!entry.fileSystem.isEmpty() && FileSystemIdentity(folder) != entry.fileSystem)
        return TargetState::Away;
    return LooksLikeWorkingFolder(folder) ? TargetState::Ready : TargetState::Away;
}
