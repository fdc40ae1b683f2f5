#pragma once
// The title screen's bounds, from which the other screens size themselves:
// left 0, top 0 and the whole primary screen unless a test has pinned them.
#include <QRect>

QRect TitleBounds();
