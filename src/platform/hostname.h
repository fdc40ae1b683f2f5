#pragma once
#include <QString>
#include <optional>

// The computer's name as the operating system reports it (may be empty).
QString ComputerName();
// Tests: report this name instead of the real one (nullopt: the real one).
void OverrideComputerName(std::optional<QString> name);
