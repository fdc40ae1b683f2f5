#pragma once
#include <QString>
#include <optional>

// The computer's name as the operating system reports it (may be empty);
// a name that is not valid UTF-8 is read as Windows-1251.
QString ComputerName();
// Tests: report this name instead of the real one (nullopt: the real one).
void OverrideComputerName(std::optional<QString> name);
