#pragma once
// The one random source of the process.
#include <cstdint>

// A uniformly distributed integer from 0 to n - 1 (0 when n <= 0).
int Random(int n);
// Draws come from `draw` instead of the source until it is set back to
// nullptr: the class sheet runs the task bank over every draw it can make.
void ReplayRandomDraws(int (*draw)(int n));
// Seeds the source from the clock, unless a test has pinned the seed (PinnedMachine).
void Randomize();
