#pragma once
// The starter's decisions, apart from its window: which folder the test
// works in, and whether that folder can be made, entered and written.
#include "startertexts.h"

#include <QString>
#include <optional>

// Where the starter itself is installed: the program beside it, the sample
// files and the system-wide setting in the usual places of its prefix.
struct InstalledPlaces {
    QString program;  // <bindir>/vornaly
    QString samples;  // <prefix>/share/vornaly/demo
    QString settings; // /etc/vornaly/vornaly.conf for /usr, else <prefix>/etc/...
    static InstalledPlaces Find();
};

// VORNALY_DIR when set, else the `folder=` line of the settings file (a
// leading "~" is the home folder), else ~/Vornaly.
QString ChooseWorkFolder(const QString& fromEnvironment, const QString& settingsFile,
                         const QString& home);

// Why a file operation failed, for the user, by its error number.
AdminText FailureReason(int error);

// Makes the folder (a new one gets the sample files), enters it and checks
// that a file can be written there. On failure, the reason for the user.
std::optional<AdminText> EnterWorkFolder(const QString& folder, const QString& samples);
