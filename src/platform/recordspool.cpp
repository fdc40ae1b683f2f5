#include "platform/recordspool.h"

#include "platform/plainappendfile.h"
#include "platform/plainfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <mutex>

namespace {
constexpr char Magic[] = "vornaly record 2";
constexpr char AttemptNote[] = "vornaly attempt ";
constexpr char Record[] = ".rec", Unfinished[] = ".tmp";

// r<16 digits: milliseconds>-<8 digits: this program's count>-<process>-<16 hex digits>
QString NewEntryName() {
    static std::mutex guard;
    static qint64 lastMoment = 0;
    static quint32 count = 0;
    const std::lock_guard lock(guard);
    // Never back in time within one program, whatever the clock does.
    lastMoment = std::max(lastMoment, QDateTime::currentMSecsSinceEpoch());
    return QStringLiteral("r%1-%2-%3-%4")
        .arg(lastMoment, 16, 10, QLatin1Char('0'))
        .arg(++count % 100000000, 8, 10, QLatin1Char('0'))
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

bool AllOf(QByteArrayView part, bool (*accepted)(char)) {
    return !part.isEmpty() && std::all_of(part.begin(), part.end(), accepted);
}

// Whether a file name in the spool is one of the entries' own (with `ending`).
bool IsEntryName(QByteArrayView file, QByteArrayView ending) {
    if (!file.endsWith(ending) || !file.startsWith('r'))
        return false;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    const QList<QByteArray> parts =
        file.sliced(1, file.size() - 1 - ending.size()).toByteArray().split('-');
    return parts.size() == 4 && parts[0].size() == 16 && AllOf(parts[0], digit) &&
           parts[1].size() == 8 && AllOf(parts[1], digit) && parts[2].size() <= 10 &&
           AllOf(parts[2], digit) && parts[3].size() == 16 && AllOf(parts[3], hex);
}

// Writes the bytes into a file this call creates, and syncs them.
bool WriteSynced(const QString& name, const QByteArray& bytes) {
    PlainAppendFile file(name, PlainAppendFile::Placement::SystemEnd);
    if (file.openResult() != PlainAppendFile::Opened::Created)
        return false;
    const bool whole = file.write(bytes).length == bytes.size() && file.sync();
    // close() stands first so that it runs after a short write too, and its own failure counts.
    return file.close() && whole;
}

QByteArray Encoded(const QString& text) {
    return QFile::encodeName(text).toPercentEncoding();
}
QString Decoded(const QByteArray& line) {
    return QFile::decodeName(QByteArray::fromPercentEncoding(line));
}

// The entry's form: the magic line, the folder, the file name, the file
// system, the block's size, the block; then one note per delivery begun.
std::optional<RecordSpool::Entry> ParseEntry(const QString& name, const QByteArray& bytes) {
    QList<qsizetype> ends;
    for (qsizetype from = 0; ends.size() < 5; from = ends.last() + 1) {
        const qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            return std::nullopt;
        ends << end;
    }
    const auto line = [&](int i) {
        const qsizetype from = i == 0 ? 0 : ends[i - 1] + 1;
        return bytes.mid(from, ends[i] - from);
    };
    bool ok = false;
    const qint64 size = line(4).toLongLong(&ok);
    const qsizetype blockStart = ends[4] + 1;
    if (line(0) != Magic || !ok || size < 0 || size > bytes.size() - blockStart)
        return std::nullopt;
    RecordSpool::Entry entry;
    entry.name = name;
    entry.folder = Decoded(line(1));
    entry.fileName = Decoded(line(2));
    entry.target = entry.folder + u'/' + entry.fileName;
    entry.fileSystem = QByteArray::fromPercentEncoding(line(3));
    entry.block = bytes.mid(blockStart, size);
    // The last whole note; a torn one was never followed by a write.
    const QList<QByteArray> notes = bytes.mid(blockStart + size).split('\n');
    for (qsizetype i = notes.size() - 2; i >= 0; --i) {
        if (!notes[i].startsWith(AttemptNote))
            continue;
        const qint64 start = notes[i].mid(qsizetype(sizeof AttemptNote) - 1).toLongLong(&ok);
        if (ok) {
            entry.attempted = true;
            entry.attemptStart = start;
            break;
        }
    }
    return entry;
}
} // namespace

RecordSpool::RecordSpool(QString folder) : m_folder(std::move(folder)) {}

QString RecordSpool::path(const QString& name, const char* ending) const {
    return m_folder + u'/' + name + QLatin1String(ending);
}

std::optional<QString> RecordSpool::keep(const QString& target, const QByteArray& block,
                                         const QByteArray& fileSystem) {
    if (!QDir().mkpath(m_folder))
        return std::nullopt;
    // Only this user's programs read what the pupils wrote.
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo file(target);
    const QString folder = file.path();
    const QByteArray bytes = QByteArray(Magic) + '\n' + Encoded(folder) + '\n' +
                             Encoded(file.fileName()) + '\n' + fileSystem.toPercentEncoding() +
                             '\n' + QByteArray::number(block.size()) + '\n' + block;
    const QString name = NewEntryName();
    const QString unfinished = path(name, Unfinished);
    // Renamed only when whole: a reader never sees a part of an entry.
    if (!WriteSynced(unfinished, bytes) || !QFile::rename(unfinished, path(name, Record))) {
        QFile::remove(unfinished); // this call's own file
        return std::nullopt;
    }
    return SyncFolderOf(path(name, Record)) ? std::optional(name) : std::nullopt;
}

QStringList RecordSpool::entryNames(QStringList* skipped) const {
    QStringList names;
    for (const FolderEntry& found : FolderEntries(QFile::encodeName(m_folder))) {
        if (found.kind == EntryKind::PlainFile && IsEntryName(found.name, Record) &&
            found.size <= MaxEntryBytes)
            names << QString::fromLatin1(found.name.chopped(qsizetype(sizeof Record) - 1));
        else if (skipped && !IsEntryName(found.name, Unfinished))
            *skipped << QFile::decodeName(found.name);
    }
    names.sort();
    return names;
}

QList<RecordSpool::Entry> RecordSpool::entries() const {
    QList<Entry> found;
    for (const QString& name : entryNames())
        if (std::optional<Entry> read = entry(name))
            found.append(*read);
    return found;
}

std::optional<RecordSpool::Entry> RecordSpool::entry(const QString& name) const {
    // A plain file itself, never through a link, never waiting on a writer.
    QFile in;
    if (!OpenOwnPlainFileForReading(in, QFile::encodeName(path(name, Record))) ||
        in.size() > MaxEntryBytes)
        return std::nullopt;
    return ParseEntry(name, in.read(MaxEntryBytes + 1));
}

bool RecordSpool::noteAttempt(const Entry& entry, qint64 start) {
    // Into the entry itself, which only this program writes, at the end the
    // file system reports: a home on a file server may not keep an append at
    // the end, and the entry's first lines would be lost.
    const QString file = path(entry.name, Record);
    PlainAppendFile note(file, PlainAppendFile::Placement::ServerSize);
    if (note.openResult() == PlainAppendFile::Opened::Created) {
        note.close();
        QFile::remove(file); // made by this call: the entry went meanwhile
        return false;
    }
    const QByteArray line = AttemptNote + QByteArray::number(start) + '\n';
    const bool whole =
        note.isOpen() && note.write(line, note.size()).length == line.size() && note.sync();
    return note.close() && whole;
}

bool RecordSpool::remove(const Entry& entry) {
    return QFile::remove(path(entry.name, Record)) || !QFile::exists(path(entry.name, Record));
}
