#pragma once
#include <array>
#include <cstdint>

#include "testrun/testrun.h"

// Two passes of n swaps of two distinct positions each, drawn from the
// process's random source: always an even permutation of the first n entries.
void ShuffleOrder(std::uint8_t count, std::array<std::uint8_t, MaxOptions + 1>& order);
