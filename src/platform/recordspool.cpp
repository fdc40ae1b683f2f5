/*
 * Stores each record in a file of its own, three header lines followed by the raw block, and keeps
 * nothing in memory but the folder's name. keep() writes under one ending and renames to another,
 * so that entries(), which lists the folder afresh, never meets a half-written record.
 * noteAttempt() adds start offsets to a second file beside the record; entries() hands the last
 * one back as attemptStart, and remove() deletes both.
 */
#include "platform/recordspool.h"

#include "platform/plainappendfile.h"

#include <QDir>
#include <QFile>

namespace {
constexpr char Magic[] = "vornaly record";
constexpr char Record[] = ".rec", Attempt[] = ".at", Unfinished[] = ".tmp";
// Zero padding makes the order by name the order by number: 0000000009 sorts before 0000000010.
constexpr int NumberWidth = 10;

// Writes the bytes into a new file and syncs them.
bool WriteSynced(const QString& name, const QByteArray& bytes) {
    PlainAppendFile file(name, PlainAppendFile::Placement::SystemEnd);
    if (file.openResult() != PlainAppendFile::Opened::Created)
        return false;
    const bool whole = file.write(bytes).length == bytes.size() && file.sync();
    // close() stands first so that it runs after a short write too, and its own failure counts.
    return file.close() && whole;
}

std::optional<RecordSpool::Entry> ReadEntry(const QString& name, const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = in.readAll();
    const qsizetype header = bytes.indexOf('\n');
    const qsizetype target = bytes.indexOf('\n', header + 1);
    const qsizetype length = bytes.indexOf('\n', target + 1);
    if (header < 0 || target < 0 || length < 0 || bytes.left(header) != Magic)
        return std::nullopt;
    bool ok = false;
    const qint64 size = bytes.mid(target + 1, length - target - 1).toLongLong(&ok);
    // The stated size must match what follows the third line break. With 25 bytes in all and that
    // break at index 21, the block must be 25 - 21 - 1 = 3 bytes; a cut or lengthened file is
    // refused.
    if (!ok || size != bytes.size() - length - 1)
        return std::nullopt;
    RecordSpool::Entry entry;
    entry.name = name;
    entry.target = QFile::decodeName(
        QByteArray::fromPercentEncoding(bytes.mid(header + 1, target - header - 1)));
    entry.block = bytes.mid(length + 1);
    return entry;
}
} // namespace

RecordSpool::RecordSpool(QString folder) : m_folder(std::move(folder)) {}

QString RecordSpool::path(const QString& name, const char* ending) const {
    return m_folder + u'/' + name + QLatin1String(ending);
}

std::optional<QString> RecordSpool::keep(const QString& target, const QByteArray& block) {
    if (!QDir().mkpath(m_folder))
        return std::nullopt;
    // Only this user's programs read what the pupils wrote.
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Percent encoding turns a line break in the file name into %0A, so the header keeps its three
    // lines. The block needs no encoding, as its length is given.
    const QByteArray bytes = QByteArray(Magic) + '\n' +
                             QFile::encodeName(target).toPercentEncoding() + '\n' +
                             QByteArray::number(block.size()) + '\n' + block;
    const QStringList names = QDir(m_folder).entryList(
        {QStringLiteral("*") + QLatin1String(Record)}, QDir::Files, QDir::Name);
    // After 0000000041.rec comes 42; an empty spool starts at 1 again, so numbers are reused.
    qint64 number = names.isEmpty() ? 1 : names.last().section(u'.', 0, 0).toLongLong() + 1;
    // Another program of this user may take a number meanwhile: the next one then.
    for (int attempt = 0; attempt < 20; ++attempt, ++number) {
        const QString name = QStringLiteral("%1").arg(number, NumberWidth, 10, QLatin1Char('0'));
        const QString unfinished = path(name, Unfinished);
        // WriteSynced() accepts only a file it created itself, so a leftover of this name would
        // make it fail.
        QFile::remove(unfinished);
        QFile::remove(path(name, Attempt)); // left by an entry delivered under this number
        if (!WriteSynced(unfinished, bytes))
            return std::nullopt;
        // QFile::rename() does not overwrite: a number already taken makes it fail, and the loop
        // goes on to the next.
        if (QFile::rename(unfinished, path(name, Record)))
            return SyncFolderOf(path(name, Record)) ? std::optional(name) : std::nullopt;
        QFile::remove(unfinished);
    }
    return std::nullopt;
}

QList<RecordSpool::Entry> RecordSpool::entries() const {
    QList<Entry> found;
    const QStringList names = QDir(m_folder).entryList(
        {QStringLiteral("*") + QLatin1String(Record)}, QDir::Files, QDir::Name);
    for (const QString& file : names) {
        const QString name = file.section(u'.', 0, 0);
        std::optional<Entry> entry = ReadEntry(name, path(name, Record));
        // An unreadable entry is passed over but stays in the folder, and keep() still counts its
        // number.
        if (!entry)
            continue;
        QFile attempt(path(name, Attempt));
        if (attempt.open(QIODevice::ReadOnly)) {
            entry->attempted = true;
            // The last whole line; a torn one was never followed by a write.
            const QList<QByteArray> lines = attempt.readAll().split('\n');
            // The piece after the last line break is skipped: "120\n340\n" gives 340, "120\n34"
            // gives 120. With no readable line attemptStart stays -1, though attempted is true.
            for (qsizetype i = lines.size() - 2; i >= 0; --i) {
                bool ok = false;
                const qint64 start = lines[i].toLongLong(&ok);
                if (ok) {
                    entry->attemptStart = start;
                    break;
                }
            }
        }
        found.append(*entry);
    }
    return found;
}

// Runs as the append's beforeWrite, so false stops the record from being written. Each try adds a
// line, and the folder needs syncing only when the note file is new.
bool RecordSpool::noteAttempt(const Entry& entry, qint64 start) {
    PlainAppendFile file(path(entry.name, Attempt), PlainAppendFile::Placement::SystemEnd);
    const QByteArray line = QByteArray::number(start) + '\n';
    const bool whole = file.isOpen() && file.write(line).length == line.size() && file.sync();
    const bool closed = file.close();
    return whole && closed &&
           (file.openResult() != PlainAppendFile::Opened::Created ||
            SyncFolderOf(path(entry.name, Attempt)));
}

void RecordSpool::remove(const Entry& entry) {
    // The record first: an attempt note without its record means nothing.
    QFile::remove(path(entry.name, Record));
    QFile::remove(path(entry.name, Attempt));
}
