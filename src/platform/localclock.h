#pragma once
#include <QDateTime>

// The local date and time.
QDateTime LocalNow();
