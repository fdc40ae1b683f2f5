#include "platform/recordplaces.h"

#include <QStandardPaths>

// %LOCALAPPDATA%\Vornaly: this computer's own, never roaming to the server.
QString SystemSpoolFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vornaly");
}
