#include "platform/randomsource.h"

#include "platform/machineoverrides.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& Source() {
    static std::mt19937 source(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return source;
}
bool pinned = false;
int (*replayed)(int n) = nullptr;
} // namespace

int Random(int n) {
    if (n <= 0)
        return 0;
    if (replayed)
        return replayed(n);
    std::uniform_int_distribution<int> range(0, n - 1);
    return range(Source());
}

void ReplayRandomDraws(int (*draw)(int n)) {
    replayed = draw;
}

void Randomize() {
    if (pinned)
        return;
    // One word from the clock, as every run reseeds: a seed sequence would
    // cost more than the whole run's logic.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Source().seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

void PinRandomSeed(std::uint32_t seed) {
    Source().seed(seed);
    pinned = true;
}

void UnpinRandomSeed() {
    pinned = false;
}
