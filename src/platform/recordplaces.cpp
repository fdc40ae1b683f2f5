#include "platform/recordplaces.h"

#include "platform/filesystemkind.h"
#include "platform/hostname.h"
#include "platform/machineoverrides.h"

namespace {
std::optional<QString> pinnedSpool;
std::optional<bool> pinnedShared;
std::optional<FileTimings> pinnedTimings;
} // namespace

QString SpoolFolder() {
    return pinnedSpool ? *pinnedSpool : SystemSpoolFolder();
}

QString ComputerSpoolName() {
    const QByteArray name = ComputerName().toUtf8().toPercentEncoding("-", "._~");
    return name.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(name);
}

bool IsSharedFolderOf(const QString& fileName) {
    return CurrentRecordPlaces().isShared(fileName);
}

bool RecordPlaces::isShared(const QString& fileName) const {
    return shared ? *shared : IsOnSharedFileSystem(fileName);
}

RecordPlaces CurrentRecordPlaces() {
    // Only the pin is copied: while it is empty, isShared() asks the file system anew at each
    // call.
    return {SpoolFolder(), CurrentFileTimings(), pinnedShared};
}

FileTimings CurrentFileTimings() {
    return pinnedTimings ? *pinnedTimings : FileTimings{};
}

// An empty optional takes the pin away again.
void OverrideSpoolFolder(std::optional<QString> folder) {
    pinnedSpool = std::move(folder);
}

void OverrideSharedFolder(std::optional<bool> shared) {
    pinnedShared = shared;
}

void OverrideFileTimings(std::optional<FileTimings> timings) {
    pinnedTimings = timings;
}
