#include "platform/filesystemkind.h"

#include <QFileInfo>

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
} // namespace

bool IsOnSharedFileSystem(const QString& fileName) {
    const QByteArray folder = QFileInfo(fileName).absolutePath().toLocal8Bit();
    struct statfs info {};
    if (statfs(folder.constData(), &info) != 0)
        return false;
    const auto kind = static_cast<unsigned long>(static_cast<unsigned int>(info.f_type));
    for (unsigned long shared : SharedKinds)
        if (kind == shared)
            return true;
    return false;
}
