#pragma once
// The five vectors of picture "4_1" in grid cells (x to the right, y upward).
// The projection tasks take their expected values from here, and the picture
// must agree with it.
#include <array>

struct VectorComponent {
    int Number;  // 1..5
    char Letter; // Latin a..e
    int X;
    int Y;
};

constexpr std::array<VectorComponent, 5> VectorComponents{{
    {1, 'a', 5, 3},
    {2, 'b', 2, -5},
    {3, 'c', -4, 1},
    {4, 'd', 0, -6},
    {5, 'e', -3, 0},
}};

// The vector numbered 1..5.
constexpr const VectorComponent& VectorNumbered(int number) {
    return VectorComponents[static_cast<std::size_t>(number < 1 ? 0 : number > 5 ? 4 : number - 1)];
}
