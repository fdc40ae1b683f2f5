#pragma once
// The answering instruction shown under a task, by the way it is answered.
#include <QString>
#include <cstdint>
#include <optional>

// nullopt for a kind that has no instruction: the previous one then stays.
std::optional<QString> InstructionFor(std::uint8_t kind);
