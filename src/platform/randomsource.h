#pragma once
// The one random source of the process.
#include <cstdint>

// A uniformly distributed integer from 0 to n - 1 (0 when n <= 0).
int Random(int n);
// Seeds the source from the clock, unless a test has pinned the seed.
void Randomize();
// Tests: seed the source and keep Randomize() from reseeding it.
void PinRandomSeed(std::uint32_t seed);
void UnpinRandomSeed();
