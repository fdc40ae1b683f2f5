#pragma once
// The single pins behind PinnedMachine, each kept by the module that reports
// the fact. Only PinnedMachine sets them.
#include <QDateTime>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

// nullopt: the real name, clock, screen.
void OverrideComputerName(std::optional<QString> name);
void OverrideLocalNow(std::optional<QDateTime> moment);
void OverrideTitleBounds(std::optional<QRect> bounds);
// Seeds the source and keeps Randomize() from reseeding it.
void PinRandomSeed(std::uint32_t seed);
void UnpinRandomSeed();
