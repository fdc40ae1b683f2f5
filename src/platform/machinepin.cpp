/*
 * Passes each given value on to the module that reports it and notes in a flag that this object
 * pinned it. The destructor clears just the noted ones, which brings back the machine's own value,
 * not an earlier pin.
 */
#include "platform/machinepin.h"

#include "platform/machineoverrides.h"

#include <QDir>

PinnedMachine::PinnedMachine(const MachinePin& pin) {
    // The parameter hides the method of the same name, hence "this->".
    this->pin(pin);
}

PinnedMachine::~PinnedMachine() {
    if (m_computerName)
        OverrideComputerName(std::nullopt);
    if (m_localNow)
        OverrideLocalNow(std::nullopt);
    if (m_randomSeed)
        UnpinRandomSeed();
    if (m_titleBounds)
        OverrideTitleBounds(std::nullopt);
    if (m_spoolFolder)
        OverrideSpoolFolder(std::nullopt);
    if (m_sharedFolder)
        OverrideSharedFolder(std::nullopt);
    if (m_fileTimings)
        OverrideFileTimings(std::nullopt);
    if (m_previousFolder)
        QDir::setCurrent(*m_previousFolder);
}

// Fields left empty keep whatever was pinned before.
void PinnedMachine::pin(const MachinePin& more) {
    if (more.workingFolder) {
        // Noted at the first change only: after A, then B, then C, the destructor must lead back
        // to A.
        if (!m_previousFolder)
            m_previousFolder = QDir::currentPath();
        // A folder that cannot be entered only gives a warning; the other pins still follow.
        if (!QDir::setCurrent(*more.workingFolder))
            qWarning("cannot work in %s", qPrintable(*more.workingFolder));
    }
    if (more.computerName) {
        OverrideComputerName(more.computerName);
        m_computerName = true;
    }
    if (more.localNow) {
        OverrideLocalNow(more.localNow);
        m_localNow = true;
    }
    if (more.randomSeed) {
        PinRandomSeed(*more.randomSeed);
        m_randomSeed = true;
    }
    if (more.titleBounds) {
        OverrideTitleBounds(more.titleBounds);
        m_titleBounds = true;
    }
    if (more.spoolFolder) {
        OverrideSpoolFolder(more.spoolFolder);
        m_spoolFolder = true;
    }
    if (more.sharedFolder) {
        OverrideSharedFolder(more.sharedFolder);
        m_sharedFolder = true;
    }
    if (more.fileTimings) {
        OverrideFileTimings(more.fileTimings);
        m_fileTimings = true;
    }
}

// The flag stays set, so the destructor clears the name once more.
void PinnedMachine::releaseComputerName() {
    OverrideComputerName(std::nullopt);
}
