#include "platform/hostname.h"

#include <QSysInfo>

namespace {
std::optional<QString> overrideName;
}

QString ComputerName() {
    return overrideName ? *overrideName : QSysInfo::machineHostName();
}

void OverrideComputerName(std::optional<QString> name) {
    overrideName = std::move(name);
}
