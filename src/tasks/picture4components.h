#pragma once
// The components of the five vectors of picture "4_1" in grid cells (x to
// the right, y upward). Grading works from the same numbers, so the picture
// must show exactly these.
#include <array>

struct Picture4Component {
    char letter;
    int x;
    int y;
};

inline constexpr std::array<Picture4Component, 5> Picture4Components{{
    {'a', 5, 3},
    {'b', 2, -5},
    {'c', -4, 1},
    {'d', 0, -6},
    {'e', -3, 0},
}};
