#include "platform/recorddelivery.h"

#include "platform/appendlock.h"
#include "platform/recordappend.h"
#include "platform/recordplaces.h"
#include "platform/recordspool.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace {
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
    void deliver(const RecordPlaces& places, std::deque<Handed> handed);
    void reportOutcome(const Handed& record, RecordOutcome outcome) const;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Handed> m_handed;
    RecordPlaces m_places = CurrentRecordPlaces();
    bool m_wake = true, m_stop = false, m_ended = false;
    std::atomic<bool> m_giveUp = false;
    const int m_generation;
    QSet<QString> m_swept; // shared folders cleared of renamed lock folders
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
        lock.unlock();
        deliver(places, std::move(handed));
        left = !RecordSpool(places.spoolFolder).entries().isEmpty();
        lock.lock();
        if (last && m_handed.empty())
            break;
    }
    m_ended = true;
    m_changed.notify_all();
}

// One pass over the spool, oldest first; a file that refused a record takes
// none after it in this pass.
void DeliveryThread::deliver(const RecordPlaces& places, std::deque<Handed> handed) {
    RecordSpool spool(places.spoolFolder);
    if (handed.empty() && spool.entries().isEmpty())
        return; // nothing kept: the user's data folder stays as it was
    // Another program of this user delivering the same spool would write
    // its records twice: one at a time, the other tries at its next pass.
    QDir().mkpath(places.spoolFolder);
    QLockFile delivering(places.spoolFolder + QStringLiteral("/delivery.lock"));
    const bool alone = delivering.tryLock(0);
    const QList<RecordSpool::Entry> entries = spool.entries(); // as the lock leaves them
    QSet<QString> refusing;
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
    for (const RecordSpool::Entry& entry : entries) {
        bool written = false;
        if (alone && !refusing.contains(entry.target)) {
            AppendRules rules;
            rules.mayBeThere = entry.attempted;
            rules.earlierStart = entry.attemptStart;
            rules.beforeWrite = [&](qint64 start) { return spool.noteAttempt(entry, start); };
            written = append(entry.target, entry.block, rules);
        }
        if (written)
            spool.remove(entry);
        else
            refusing.insert(entry.target);
        outcomes.insert(entry.name, written ? RecordOutcome::Written : RecordOutcome::Kept);
    }
    for (const Handed& record : handed) {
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

bool SpoolHoldsRecordOf(const RecordSpool& spool, const QString& target) {
    const QList<RecordSpool::Entry> entries = spool.entries();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const RecordSpool::Entry& entry) { return entry.target == target; });
}

void ReportLater(const RecordReport& report, RecordOutcome outcome) {
    if (report && QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [report, outcome] { report(outcome); },
            Qt::QueuedConnection);
}
} // namespace

void SubmitRecord(const QString& fileName, const QStringList& lines, RecordReport report) {
    const RecordPlaces places = CurrentRecordPlaces();
    Handed record{
        {}, QFileInfo(fileName).absoluteFilePath(), Cp1251Record(lines), std::move(report)};
    RecordSpool spool(places.spoolFolder);
    // A folder of this computer's own disk takes the record at once, as fast
    // as the spool would, unless older records of the file wait for it.
    if (!FolderIsShared(places, record.target) && !SpoolHoldsRecordOf(spool, record.target)) {
        AppendRules rules;
        rules.timings = places.timings;
        if (AppendRecord(record.target, record.block, rules) == FileResult::Ok) {
            ReportLater(record.report, RecordOutcome::Written);
            return;
        }
        if (!spool.keep(record.target, record.block)) {
            ReportLater(record.report, RecordOutcome::Lost);
            return;
        }
        ReportLater(record.report, RecordOutcome::Kept);
        Current().wake(places);
        return;
    }
    record.entry = spool.keep(record.target, record.block).value_or(QString());
    Current().handOver(std::move(record), places);
}

void DeliverKeptRecords() {
    const RecordPlaces places = CurrentRecordPlaces();
    // Asked now, at start-up, while the working folder is read anyway.
    FolderIsShared(places, QDir::current().absoluteFilePath(QStringLiteral("Protokol")));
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
