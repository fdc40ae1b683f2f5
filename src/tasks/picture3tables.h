#pragma once
// The picture "3_1": vector a and its multiples 2a, -2a, -a/2 and a/2 on a
// grid, every tail and tip on a grid crossing.
#include "tasks/picturescene.h"

inline constexpr QSize Picture3Size(240, 320);

PictureScene Picture3Scene();
