#pragma once
// What every test of a run, a screen or the whole program sets up first: a
// scratch working folder of its own, the machine pinned (computer name,
// clock, random seed, title bounds), and the run records fresh before and
// after.
#include <QDir>
#include <QTemporaryDir>
#include <optional>

#include "platform/machinepin.h"
#include "platform/recorddelivery.h"
#include "testrun/testrun.h"

class PinnedRun {
public:
    // The working folder is `work` in a fresh scratch folder unless `pin` names one.
    explicit PinnedRun(MachinePin pin = {}) : m_folder(m_scratch.filePath(QStringLiteral("work"))) {
        if (!m_scratch.isValid() || !QDir().mkpath(m_folder))
            qFatal("no scratch working folder");
        if (!pin.workingFolder)
            pin.workingFolder = m_folder;
        // Records that do not reach their file wait here, never in the user's own spool.
        if (!pin.spoolFolder)
            pin.spoolFolder = m_scratch.filePath(QStringLiteral("spool"));
        m_machine.pin(pin);
        ResetRecords();
    }
    // The delivery thread is done with this test's folders before they go.
    ~PinnedRun() {
        FinishPendingRecords();
        ResetRecords();
    }
    PinnedRun(const PinnedRun&) = delete;
    PinnedRun& operator=(const PinnedRun&) = delete;

    static void ResetRecords() {
        TestRun = TestRunRecord{};
        TaskContent = TaskContentRecord{};
        ProtocolList.clear();
    }

    // The working folder, and a file in it.
    QString workingFolder() const { return m_folder; }
    QString path(const QString& name) const { return QDir(m_folder).filePath(name); }
    // The folder that holds the working folder and nothing else: its own,
    // unlike the shared temporary folder, which other programs fill meanwhile.
    QString scratchPath() const { return m_scratch.path(); }
    // The spool this test's records wait in.
    QString spoolPath() const { return m_scratch.filePath(QStringLiteral("spool")); }
    // Pins more, or again, for the rest of the test.
    PinnedMachine& machine() { return m_machine; }

private:
    QTemporaryDir m_scratch;
    QString m_folder;
    PinnedMachine m_machine; // undone first: the folder is left before it goes
};

// For tests that replay the random source seed after seed: the source pinned
// to `seed` until UnpinSeed() (the test's cleanup).
inline std::optional<PinnedMachine>& SeedPin() {
    static std::optional<PinnedMachine> pin;
    return pin;
}
inline void PinSeed(std::uint32_t seed) {
    SeedPin().emplace(MachinePin{.randomSeed = seed});
}
inline void UnpinSeed() {
    SeedPin().reset();
}
