#include "platform/recordplaces.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// %ProgramData%\Vornaly\spool, made by the setup program with rights for
// the pupils' accounts, one folder per account: a mandatory or temporary
// profile is wiped at log-off, this folder is not. Otherwise
// %LOCALAPPDATA%\Vornaly, one folder per computer.
QString SystemSpoolFolder() {
    const QString programData = qEnvironmentVariable("ProgramData");
    const QString account = qEnvironmentVariable("USERNAME");
    if (!programData.isEmpty() && !account.isEmpty() && !account.contains(u'/') &&
        !account.contains(u'\\') && !account.startsWith(u'.')) {
        const QString spool =
            QDir::fromNativeSeparators(programData) + QStringLiteral("/Vornaly/spool");
        if (QFileInfo(spool).isDir() && !QFileInfo(spool).isSymLink()) {
            const QString own = spool + u'/' + account;
            if (QDir().mkpath(own))
                return own;
        }
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Vornaly/") + ComputerSpoolName();
}
