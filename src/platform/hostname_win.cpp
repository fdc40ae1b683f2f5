#include "platform/hostname.h"

#include "platform/machineoverrides.h"

#include <windows.h>

namespace {
std::optional<QString> overrideName;

// The name other computers know this one by: upper-case, at most 15
// characters. Files in the schools' folders are already named so.
QString SystemComputerName() {
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    if (!GetComputerNameA(name, &size))
        return {};
    // In the system's code page, which is 1251 on Belarusian and Russian desktops.
    return QString::fromLocal8Bit(name, qsizetype(size)).toUpper().left(MAX_COMPUTERNAME_LENGTH);
}
} // namespace

QString ComputerName() {
    return overrideName ? *overrideName : SystemComputerName();
}

void OverrideComputerName(std::optional<QString> name) {
    overrideName = std::move(name);
}
