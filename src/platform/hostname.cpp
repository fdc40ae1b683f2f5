/*
 * A pinned name goes before the system's, which is asked for anew at each call.
 */
#include "platform/hostname.h"

#include "platform/cp1251.h"
#include "platform/machineoverrides.h"

#include <climits>
#include <unistd.h>

namespace {
std::optional<QString> overrideName;

QString SystemHostName() {
    // Zeroed, and one byte longer than the call is told, so the name always ends in a zero.
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return FromUtf8OrCp1251(QByteArray(name));
}
} // namespace

QString ComputerName() {
    return overrideName ? *overrideName : SystemHostName();
}

void OverrideComputerName(std::optional<QString> name) {
    overrideName = std::move(name);
}
