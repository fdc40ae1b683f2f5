#pragma once
// The single pins behind PinnedMachine, each kept by the module that reports
// the fact. Only PinnedMachine sets them.
#include <QDateTime>
#include <QRect>
#include <QString>

#include "platform/filetimings.h"
#include <cstdint>
#include <optional>

// nullopt: the real name, clock, screen.
void OverrideComputerName(std::optional<QString> name);
void OverrideLocalNow(std::optional<QDateTime> moment);
void OverrideTitleBounds(std::optional<QRect> bounds);
// Seeds the source and keeps Randomize() from reseeding it.
void PinRandomSeed(std::uint32_t seed);
void UnpinRandomSeed();
// The spool folder, the answer whether a folder is shared, the waits on it.
void OverrideSpoolFolder(std::optional<QString> folder);
void OverrideSharedFolder(std::optional<bool> shared);
void OverrideFileTimings(std::optional<FileTimings> timings);
