/*
 * Mixes the entries already held in places 1 to `count` by swapping pairs drawn at random; it
 * never fills the array itself.
 */
#include "testrun/shuffleorder.h"

#include "platform/randomsource.h"

#include <utility>

void ShuffleOrder(std::uint8_t count, std::array<std::uint8_t, MaxOptions + 1>& order) {
    if (count < 2) // a single option has no second position to swap with
        return;
    for (int pass = 0; pass < 2; ++pass) {
        for (int swap = 0; swap < count; ++swap) {
            const int a = Random(count);
            int b = Random(count);
            while (b == a)
                b = Random(count);
            // The + 1 skips the unused element 0.
            std::swap(order[a + 1], order[b + 1]);
        }
    }
}
