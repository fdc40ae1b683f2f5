#include "platform/randomsource.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& Source() {
    static std::mt19937 source(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return source;
}
bool pinned = false;
} // namespace

int Random(int n) {
    if (n <= 0)
        return 0;
    std::uniform_int_distribution<int> range(0, n - 1);
    return range(Source());
}

void Randomize() {
    if (pinned)
        return;
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    Source().seed(seq);
}

void PinRandomSeed(std::uint32_t seed) {
    Source().seed(seed);
    pinned = true;
}

void UnpinRandomSeed() { pinned = false; }
