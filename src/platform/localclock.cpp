/*
 * A pinned moment stands still: each reading gives the same time until the pin is replaced or
 * cleared.
 */
#include "platform/localclock.h"

#include "platform/machineoverrides.h"

namespace {
std::optional<QDateTime> overrideMoment;
}

QDateTime LocalNow() {
    return overrideMoment ? *overrideMoment : QDateTime::currentDateTime();
}

void OverrideLocalNow(std::optional<QDateTime> moment) {
    overrideMoment = std::move(moment);
}
