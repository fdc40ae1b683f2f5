#pragma once
// What the program takes from the machine it runs on: the computer's name,
// the local clock, the random seed, the screen the title screen fills and the
// working folder; and where records wait (the spool), whether a folder is
// shared and how long the program waits on one. Tests and the preview tools pin them for a scope
// through PinnedMachine; the program itself never does.
#include <QDateTime>
#include <QRect>
#include <QString>

#include "platform/filetimings.h"
#include <cstdint>
#include <optional>

struct MachinePin {
    std::optional<QString> computerName = std::nullopt;
    std::optional<QDateTime> localNow = std::nullopt;
    std::optional<std::uint32_t> randomSeed = std::nullopt; // Randomize() then leaves it alone
    std::optional<QRect> titleBounds = std::nullopt;
    std::optional<QString> workingFolder = std::nullopt;
    std::optional<QString> spoolFolder = std::nullopt;
    std::optional<bool> sharedFolder = std::nullopt; // every folder taken as shared, or as local
    std::optional<FileTimings> fileTimings = std::nullopt;
};

class PinnedMachine {
public:
    explicit PinnedMachine(const MachinePin& pin = {});
    // Everything pinned goes back to the machine's own, the working folder to
    // the one it was.
    ~PinnedMachine();
    PinnedMachine(const PinnedMachine&) = delete;
    PinnedMachine& operator=(const PinnedMachine&) = delete;

    // Pins more, or pins again (a later moment, the seed once more).
    void pin(const MachinePin& more);
    // The name the system reports, from now on.
    void releaseComputerName();

private:
    bool m_computerName = false, m_localNow = false, m_randomSeed = false, m_titleBounds = false;
    bool m_spoolFolder = false, m_sharedFolder = false, m_fileTimings = false;
    std::optional<QString> m_previousFolder;
};
