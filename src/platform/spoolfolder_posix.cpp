/*
 * Names the spool folder used when none is pinned, without creating it.
 */
#include "platform/recordplaces.h"

#include <QStandardPaths>

// $XDG_DATA_HOME/vornaly, by default ~/.local/share/vornaly.
QString SystemSpoolFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vornaly");
}
