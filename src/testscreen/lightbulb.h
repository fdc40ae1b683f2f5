#pragma once
// The hint button's 16 x 16 picture: a glowing yellow light bulb, with a
// grey form for the disabled button.
#include <QIcon>
#include <QPixmap>

QPixmap LightBulbPixmap(bool enabled);
QIcon LightBulbIcon();
