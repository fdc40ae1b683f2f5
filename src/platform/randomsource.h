#pragma once
// The one random source of the process.
#include <cstdint>

// A uniformly distributed integer from 0 to n - 1 (0 when n <= 0).
int Random(int n);
// Seeds the source from the clock, unless a test has pinned the seed (PinnedMachine).
void Randomize();
