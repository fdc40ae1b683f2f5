#pragma once
#include <QDateTime>
#include <optional>

// The local date and time.
QDateTime LocalNow();
// Tests: report this moment instead of the real one (nullopt: the real clock).
void OverrideLocalNow(std::optional<QDateTime> moment);
