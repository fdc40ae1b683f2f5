#include "platform/filesystemkind.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <sys/vfs.h>

namespace {
// statfs f_type values of file systems reached over a network or through a
// user-space driver (which may itself be a network client).
constexpr unsigned long SharedKinds[] = {
    0x65735546, // FUSE
    0x517B,     // SMB (old kernel client)
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2
    0x6969,     // NFS
    0x73757245, // Coda
    0x5346414F, // AFS
    0x6B414653, // kAFS
    0x00C36400, // Ceph
    0x01021997, // 9P
    0x01161970, // GFS2
    0x7461636F, // OCFS2
    0x564C,     // NCP
};

bool IsSharedKind(const struct statfs& info) {
    const auto kind = static_cast<unsigned long>(static_cast<unsigned int>(info.f_type));
    for (unsigned long shared : SharedKinds)
        if (kind == shared)
            return true;
    return false;
}

// A mount point as /proc/self/mountinfo writes it: blanks and the like as \ooo.
QByteArray Unescaped(const QByteArray& field) {
    QByteArray plain;
    for (qsizetype i = 0; i < field.size(); ++i) {
        bool ok = false;
        const int code = field.mid(i + 1, 3).toInt(&ok, 8);
        if (field[i] == '\\' && i + 3 < field.size() && ok) {
            plain += char(code);
            i += 3;
        } else {
            plain += field[i];
        }
    }
    return plain;
}

// The mount that holds `path` (canonical), from /proc/self/mountinfo: its
// root inside the file system, its kind and its source ("//server/klas",
// "/dev/sda2"). Of the mounts of the device, the one with the longest mount
// point on the path: a file bound over another one is not the folder's.
QByteArray MountOf(dev_t device, const QByteArray& path) {
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    const QByteArray number =
        QByteArray::number(major(device)) + ':' + QByteArray::number(minor(device));
    QByteArray found;
    qsizetype longest = -1;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 0 || dash + 2 >= fields.size() || fields[2] != number)
            continue;
        const QByteArray point = Unescaped(fields[4]);
        const bool holds = point == "/" || path == point || path.startsWith(point + '/');
        // The last of equal ones covers the others.
        if (holds && point.size() >= longest) {
            longest = point.size();
            found = fields[3] + ' ' + fields[dash + 1] + ' ' + fields[dash + 2];
        }
    }
    return found;
}
} // namespace

bool IsOnSharedFileSystem(const QString& fileName) {
    const QByteArray folder = QFileInfo(fileName).absolutePath().toLocal8Bit();
    struct statfs info {};
    return statfs(folder.constData(), &info) == 0 && IsSharedKind(info);
}

QByteArray FileSystemIdentity(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct statfs kind {};
    struct stat info {};
    if (statfs(path.constData(), &kind) != 0 || ::stat(path.constData(), &info) != 0)
        return {};
    QByteArray identity =
        QByteArray::number(qulonglong(unsigned(kind.f_type)), 16) + ' ' +
        MountOf(info.st_dev, QFile::encodeName(QFileInfo(folder).canonicalFilePath()));
    // A share gets a new device number at every mount; a disk keeps its own,
    // and a memory file system mounted anew is another one.
    if (!IsSharedKind(kind))
        identity += ' ' + QByteArray::number(qulonglong(info.st_dev));
    return identity;
}
