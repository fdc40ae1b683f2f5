#include "platform/recorddelivery.h"

#include "platform/appendlock.h"
#include "platform/filesystemkind.h"
#include "platform/recordappend.h"
#include "platform/recordplaces.h"
#include "platform/recordspool.h"
#include "platform/recordtarget.h"
#include "platform/spoollock.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace {
// The file systems of the working folders as last seen: the screens' thread
// notes a record's with it and never asks a server; the delivery thread
// looks at each folder it is handed records for and keeps this up to date.
std::mutex fileSystemsGuard;
QHash<QString, QByteArray> fileSystems;

QByteArray KnownFileSystem(const QString& folder, bool askNow) {
    std::unique_lock lock(fileSystemsGuard);
    const auto found = fileSystems.constFind(folder);
    if (found != fileSystems.constEnd() && !askNow)
        return *found;
    lock.unlock();
    const QByteArray identity = FileSystemIdentity(folder);
    lock.lock();
    // A folder that cannot be looked at now (a server away) keeps the last word.
    if (identity.isEmpty() && fileSystems.contains(folder))
        return fileSystems.value(folder);
    return *fileSystems.insert(folder, identity);
}

// A record handed over whose first delivery has not been made yet.
struct Handed {
    QString entry; // its name in the spool; empty when the spool could not take it
    QString target;
    QByteArray block;
    RecordReport report;
};

class DeliveryThread {
public:
    explicit DeliveryThread(int generation)
        : m_generation(generation), m_thread([this] { run(); }) {}

    void handOver(Handed record, RecordPlaces places) {
        const std::lock_guard guard(m_mutex);
        markWaiting(record.target);
        m_handed.push_back(std::move(record));
        m_places = std::move(places);
        m_wake = true;
        m_changed.notify_all();
    }

    void wake(RecordPlaces places) {
        const std::lock_guard guard(m_mutex);
        m_places = std::move(places);
        m_wake = true;
        m_changed.notify_all();
    }

    // Whether older records of `target` may wait in the spool: known once the
    // thread has looked at the spool, until then the listing's word.
    bool mayHoldRecordOf(const QString& target, const RecordSpool& spool) {
        {
            const std::lock_guard guard(m_mutex);
            if (m_listed)
                return m_waiting.contains(target);
        }
        return !spool.entryNames().isEmpty();
    }

    // A record of `target` was kept by the screens' thread.
    void keptFor(const QString& target) {
        const std::lock_guard guard(m_mutex);
        markWaiting(target);
    }

    // True when the thread ended within the bound (it is then joined).
    bool finish(std::chrono::milliseconds bound) {
        std::unique_lock lock(m_mutex);
        m_stop = true;
        m_giveUp = true;
        m_changed.notify_all();
        if (!m_changed.wait_for(lock, bound, [this] { return m_ended; }))
            return false;
        lock.unlock();
        m_thread.join();
        return true;
    }

    void detach() { m_thread.detach(); }

private:
    void run();
    // One pass; true when records are left in the spool.
    bool deliver(const RecordPlaces& places, std::deque<Handed> handed);
    void reportOutcome(const Handed& record, RecordOutcome outcome) const;
    void markWaiting(const QString& target) { // under m_mutex
        m_waiting.insert(target);
        m_keptMeanwhile.insert(target);
        m_away.remove(QFileInfo(target).path()); // the program works there again
    }
    TargetState targetState(const RecordSpool::Entry& entry, const FileTimings& timings,
                            QHash<QString, TargetState>& seen);
    void logSkipped(const QString& folder, const QStringList& skipped);

    // A folder found away is looked at again after a wait that doubles, up to
    // half an hour: one gone for good costs nothing every minute.
    struct Away {
        std::chrono::steady_clock::time_point due;
        std::chrono::milliseconds wait{0};
    };

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Handed> m_handed;
    RecordPlaces m_places = CurrentRecordPlaces();
    bool m_wake = true, m_stop = false, m_ended = false;
    std::atomic<bool> m_giveUp = false;
    const int m_generation;
    // Under m_mutex: the files with records in the spool, as the last pass
    // left them (m_listed) and as kept since it began.
    bool m_listed = false;
    QSet<QString> m_waiting, m_keptMeanwhile;
    QHash<QString, Away> m_away;
    // The delivery thread's own.
    QSet<QString> m_swept;                     // shared folders cleared of renamed lock folders
    QMap<QString, RecordSpool::Entry> m_known; // the spool's entries as first read, blocks aside
    QSet<QString> m_logged;                    // what the log has told already
    QHash<QString, Away> m_unreadable;         // entries of the program's form it could not read
    std::thread m_thread;
};

// The thread in use; one that did not stop in time is left to the process's
// end. Each thread has a generation of its own: reports of an earlier one
// are not passed on.
DeliveryThread* current = nullptr;
int generation = 0;

void DeliveryThread::run() {
    std::unique_lock lock(m_mutex);
    bool left = false; // records kept for later after the last attempt
    for (;;) {
        const auto due = [this] { return m_wake || m_stop; };
        if (left)
            m_changed.wait_for(lock, m_places.timings.retryEvery, due);
        else
            m_changed.wait(lock, due);
        const bool last = m_stop;
        std::deque<Handed> handed;
        handed.swap(m_handed);
        const RecordPlaces places = m_places;
        m_wake = false;
        m_keptMeanwhile.clear();
        lock.unlock();
        left = deliver(places, std::move(handed));
        lock.lock();
        if (last && m_handed.empty())
            break;
    }
    m_ended = true;
    m_changed.notify_all();
}

TargetState DeliveryThread::targetState(const RecordSpool::Entry& entry, const FileTimings& timings,
                                        QHash<QString, TargetState>& seen) {
    if (!NamesOwnFile(entry))
        return TargetState::NotOwned;
    const auto known = seen.constFind(entry.folder);
    if (known != seen.constEnd())
        return *known;
    const auto now = std::chrono::steady_clock::now();
    std::unique_lock lock(m_mutex);
    const auto away = m_away.constFind(entry.folder);
    if (away != m_away.constEnd() && now < away->due)
        return *seen.insert(entry.folder, TargetState::Away);
    lock.unlock();
    const TargetState state = KeptRecordFolder(entry);
    lock.lock();
    if (state == TargetState::Away) {
        Away& next = m_away[entry.folder];
        next.wait = std::clamp(next.wait * 2, timings.retryEvery, timings.retryEvery * 32);
        next.due = now + next.wait;
    } else {
        m_away.remove(entry.folder);
    }
    return *seen.insert(entry.folder, state);
}

// Once for each thing in the spool that is none of the program's: it stays as it is.
void DeliveryThread::logSkipped(const QString& folder, const QStringList& skipped) {
    QStringList fresh;
    for (const QString& name : skipped)
        if (!m_logged.contains(name)) {
            m_logged.insert(name);
            fresh << name;
        }
    if (fresh.isEmpty())
        return;
    const int shown = 5;
    qInfo("vornaly: the spool %s holds %lld files that are no records of the program's, left "
          "as they are: %s%s",
          qPrintable(folder), qlonglong(fresh.size()), qPrintable(fresh.mid(0, shown).join(", ")),
          fresh.size() > shown ? ", ..." : "");
}

// One pass over the spool, oldest first; a file that refused a record takes
// none after it in this pass.
bool DeliveryThread::deliver(const RecordPlaces& places, std::deque<Handed> handed) {
    RecordSpool spool(places.spoolFolder);
    QStringList skipped;
    const QStringList names = spool.entryNames(&skipped);
    logSkipped(places.spoolFolder, skipped);
    if (handed.empty() && names.isEmpty()) {
        const std::lock_guard guard(m_mutex);
        m_waiting = m_keptMeanwhile;
        m_listed = true;
        return false; // nothing kept: the user's data folder stays as it was
    }
    // Another program of this user delivering the same spool would write
    // its records twice: one at a time, the other tries at its next pass.
    QDir().mkpath(places.spoolFolder);
    const SpoolLock delivering(places.spoolFolder);
    const bool alone = delivering.held();
    // Entries are read once; those gone from the folder are forgotten.
    const QSet<QString> listed(names.begin(), names.end());
    for (auto known = m_known.begin(); known != m_known.end();)
        known = listed.contains(known.key()) ? std::next(known) : m_known.erase(known);
    m_unreadable.removeIf([&](const auto& unread) { return !listed.contains(unread.key()); });
    QSet<QString> refusing;
    QHash<QString, TargetState> seen; // each folder looked at once a pass
    const auto append = [&](const QString& target, const QByteArray& block, AppendRules rules) {
        rules.shared = places.isShared(target);
        rules.timings = places.timings;
        rules.giveUp = &m_giveUp;
        const QString folder = QFileInfo(target).path();
        if (rules.shared && !m_swept.contains(folder)) {
            m_swept.insert(folder);
            SweepLeftLockFolders(folder);
        }
        return AppendRecord(target, block, rules) == FileResult::Ok;
    };
    QHash<QString, RecordOutcome> outcomes; // of the spool's entries tried now
    QSet<QString> left;                     // the files whose records stay kept
    for (const QString& name : names) {
        auto known = m_known.find(name);
        if (known == m_known.end()) {
            // An entry that could not be read is read again after a doubling wait.
            const auto now = std::chrono::steady_clock::now();
            Away& unread = m_unreadable[name];
            if (now < unread.due)
                continue;
            const std::optional<RecordSpool::Entry> read = spool.entry(name);
            if (!read) {
                logSkipped(places.spoolFolder, {name + QStringLiteral(".rec")});
                unread.wait = std::clamp(unread.wait * 2, places.timings.retryEvery,
                                         places.timings.retryEvery * 32);
                unread.due = now + unread.wait;
                continue;
            }
            m_unreadable.remove(name);
            known = m_known.insert(name, *read);
            known->block = QByteArray(); // read again when it is delivered
        }
        const RecordSpool::Entry& entry = *known;
        bool written = false;
        if (alone && !refusing.contains(entry.target)) {
            const TargetState state = targetState(entry, places.timings, seen);
            if (state == TargetState::NotOwned)
                logSkipped(places.spoolFolder, {name + QStringLiteral(".rec")});
            // Read again under the lock: another program may have begun it.
            const std::optional<RecordSpool::Entry> now =
                state == TargetState::Ready ? spool.entry(name) : std::nullopt;
            if (state == TargetState::Ready && !now) {
                m_known.erase(known); // delivered by another program meanwhile
                continue;
            }
            if (now) {
                AppendRules rules;
                rules.mayBeThere = now->attempted;
                rules.earlierStart = now->attemptStart;
                rules.beforeWrite = [&](qint64 start) { return spool.noteAttempt(*now, start); };
                written = append(now->target, now->block, rules);
            }
        }
        outcomes.insert(entry.name, written ? RecordOutcome::Written : RecordOutcome::Kept);
        if (!written) {
            refusing.insert(entry.target);
            left.insert(entry.target);
        } else if (spool.remove(entry)) {
            m_known.erase(known);
        } else {
            // Written, and found at its noted offset by the next pass.
            left.insert(entry.target);
        }
    }
    {
        const std::lock_guard guard(m_mutex);
        m_waiting = left + m_keptMeanwhile;
        m_listed = true;
    }
    QSet<QString> looked;
    for (const Handed& record : handed) {
        const QString folder = QFileInfo(record.target).path();
        if (!looked.contains(folder)) {
            looked.insert(folder);
            KnownFileSystem(folder, true);
        }
        if (!record.entry.isEmpty()) {
            // Not in the spool any more: an earlier pass delivered it.
            reportOutcome(record, outcomes.value(record.entry, RecordOutcome::Written));
            continue;
        }
        // Not in the spool: this is its only attempt, after the older records of its file.
        const bool written =
            !refusing.contains(record.target) && append(record.target, record.block, {});
        if (!written)
            refusing.insert(record.target);
        reportOutcome(record, written ? RecordOutcome::Written : RecordOutcome::Lost);
    }
    return !left.isEmpty();
}

// On the screens' thread, unless the program has stopped this thread meanwhile.
void DeliveryThread::reportOutcome(const Handed& record, RecordOutcome outcome) const {
    if (!record.report || !QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [made = m_generation, report = record.report, outcome] {
            if (current && made == generation)
                report(outcome);
        },
        Qt::QueuedConnection);
}

DeliveryThread& Current() {
    if (!current)
        current = new DeliveryThread(++generation);
    return *current;
}

// Whether a working folder is shared, asked once per folder: the file
// system is asked on the screens' thread, and a server that went away may
// keep that question waiting.
bool FolderIsShared(const RecordPlaces& places, const QString& target) {
    if (places.shared)
        return *places.shared;
    static QHash<QString, bool> known;
    const QString folder = QFileInfo(target).path();
    const auto found = known.constFind(folder);
    if (found != known.constEnd())
        return *found;
    return *known.insert(folder, places.isShared(target));
}

void ReportLater(const RecordReport& report, RecordOutcome outcome) {
    if (report && QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [report, outcome] { report(outcome); },
            Qt::QueuedConnection);
}
} // namespace

RecordHandedOver SubmitRecord(const QString& fileName, const QStringList& lines,
                              RecordReport report) {
    const RecordPlaces places = CurrentRecordPlaces();
    Handed record{
        {}, QFileInfo(fileName).absoluteFilePath(), Cp1251Record(lines), std::move(report)};
    RecordSpool spool(places.spoolFolder);
    // A folder of this computer's own disk takes the record at once, as fast
    // as the spool would, unless older records of the file wait for it.
    if (!FolderIsShared(places, record.target) &&
        !Current().mayHoldRecordOf(record.target, spool)) {
        AppendRules rules;
        rules.timings = places.timings;
        if (AppendRecord(record.target, record.block, rules) == FileResult::Ok) {
            ReportLater(record.report, RecordOutcome::Written);
            return RecordHandedOver::Written;
        }
        if (!spool.keep(record.target, record.block,
                        KnownFileSystem(QFileInfo(record.target).path(), false))) {
            ReportLater(record.report, RecordOutcome::Lost);
            return RecordHandedOver::NotKept;
        }
        ReportLater(record.report, RecordOutcome::Kept);
        Current().keptFor(record.target);
        Current().wake(places);
        return RecordHandedOver::Waiting;
    }
    record.entry = spool
                       .keep(record.target, record.block,
                             KnownFileSystem(QFileInfo(record.target).path(), false))
                       .value_or(QString());
    const bool kept = !record.entry.isEmpty();
    Current().handOver(std::move(record), places);
    return kept ? RecordHandedOver::Delivering : RecordHandedOver::NotKept;
}

void DeliverKeptRecords() {
    const RecordPlaces places = CurrentRecordPlaces();
    // Asked now, at start-up, while the working folder is read anyway.
    const QString protocol = QDir::current().absoluteFilePath(QStringLiteral("Protokol"));
    FolderIsShared(places, protocol);
    KnownFileSystem(QFileInfo(protocol).path(), true);
    Current().wake(places);
}

bool FinishPendingRecords(std::chrono::milliseconds bound) {
    if (!current)
        return true;
    DeliveryThread* const ending = current;
    const bool stopped = ending->finish(bound);
    current = nullptr;
    if (stopped)
        delete ending;
    else
        ending->detach(); // still inside a call to the server; the process's end takes it
    return stopped;
}
