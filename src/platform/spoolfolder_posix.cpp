#include "platform/recordplaces.h"

#include <QFile>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Made by the package: a session's end does not wipe it, unlike a kiosk's
// home, and it is this computer's own disk.
constexpr char PackageSpool[] = "/var/spool/vornaly";

// The account's own folder in the package's spool, made now if missing;
// nothing when the folder is not as the package makes it (sticky, for
// all) or the account's folder is not the account's alone.
QString AccountFolderIn(const QByteArray& spool) {
    struct stat info {};
    if (::lstat(spool.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        (info.st_mode & S_ISVTX) == 0 || (info.st_mode & 0777) != 0777 || info.st_uid != 0)
        return {};
    const uid_t me = ::geteuid();
    const passwd* account = ::getpwuid(me);
    const QByteArray name =
        account && account->pw_name[0] != '.' && QByteArray(account->pw_name).indexOf('/') < 0
            ? QByteArray(account->pw_name)
            : QByteArray::number(me);
    const QByteArray own = spool + '/' + name;
    ::mkdir(own.constData(), 0700);
    if (::lstat(own.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != me ||
        (info.st_mode & 0077) != 0)
        return {};
    return QFile::decodeName(own);
}
} // namespace

// The package's spool, one folder per account; otherwise $XDG_DATA_HOME/vornaly
// (by default ~/.local/share/vornaly), one folder per computer, since a home
// on the school's server is shared by every computer the account logs in on.
QString SystemSpoolFolder() {
    const QString account = AccountFolderIn(PackageSpool);
    if (!account.isEmpty())
        return account;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/vornaly/") + ComputerSpoolName();
}
