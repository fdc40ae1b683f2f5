#pragma once
// The design's colours, by the names the screens use for them.
#include <QColor>

namespace look {
constexpr QColor Black(0, 0, 0), Navy(0, 0, 128), Blue(0, 0, 255), Lime(0, 255, 0),
    Aqua(0, 255, 255), Grey(128, 128, 128), Red(255, 0, 0), Yellow(255, 255, 0),
    White(255, 255, 255);
} // namespace look
