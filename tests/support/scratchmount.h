#pragma once
// Real file systems for the tests of failing writes: a small tmpfs that can
// be filled or made read-only, and an ext4 image on a loop device whose
// bytes can be copied while it is mounted, as a disk looks after a power cut.
// Mounting needs root; where it is not permitted, `whyNot` says so and the
// test skips.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class ScratchMount {
public:
    ScratchMount() = default;
    ~ScratchMount() { unmount(); }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    // A tmpfs of `size` (for example "256k") on the folder.
    bool mountTmpfs(const QString& folder, const QByteArray& size) {
        m_folder = QFile::encodeName(folder);
        m_options = "size=" + size + ",mode=0777";
        return reportOutcome(
            ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, m_options.constData()) == 0,
            "mount tmpfs");
    }

    // A fresh ext4 image of `megabytes` on a loop device, mounted on the folder.
    bool mountExt4Image(const QString& image, const QString& folder, int megabytes,
                        const QString& options) {
        m_folder = QFile::encodeName(folder);
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) << 20))
            return reportOutcome(false, "make the image");
        file.close();
        if (!runCommand("mkfs.ext4", {"-q", "-F", image}))
            return false;
        return runCommand("mount", {"-o", "loop," + options, image, folder}) && (m_mounted = true);
    }

    // Mounts a copy of an image (its journal replayed) to read it back.
    bool mountImage(const QString& image, const QString& folder) {
        m_folder = QFile::encodeName(folder);
        return runCommand("mount", {"-o", "loop", image, folder}) && (m_mounted = true);
    }

    // The file itself made read-only by a read-only bind mount on it: unlike
    // its permissions, this stops root as well.
    bool bindReadOnly(const QString& file) {
        m_folder = QFile::encodeName(file);
        if (!reportOutcome(
                ::mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) == 0,
                "mount a bind"))
            return false;
        return reportOutcome(::mount(nullptr, m_folder.constData(), nullptr,
                                     MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0,
                             "remount a bind read-only");
    }

    bool remountReadOnly() {
        return reportOutcome(::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                                     m_options.isEmpty() ? nullptr : m_options.constData()) == 0,
                             "remount read-only");
    }

    bool remountWritable() {
        return reportOutcome(::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT,
                                     m_options.isEmpty() ? nullptr : m_options.constData()) == 0,
                             "remount writable");
    }

    void unmount() {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
        m_mounted = false;
    }

    const QString& whyNot() const { return m_whyNot; }

private:
    bool reportOutcome(bool done, const char* what) {
        if (!done)
            m_whyNot = QStringLiteral("cannot %1 here (%2): needs root and mount permission")
                           .arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        else if (!m_mounted && std::strncmp(what, "mount", 5) == 0)
            m_mounted = true;
        return done;
    }

    bool runCommand(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0)
            return true;
        m_whyNot = QStringLiteral("cannot run %1 %2 here: %3")
                       .arg(program, arguments.join(u' '),
                            QString::fromLocal8Bit(process.readAllStandardError()).trimmed() +
                                process.errorString());
        return false;
    }

    QByteArray m_folder;
    QByteArray m_options;
    QString m_whyNot;
    bool m_mounted = false;
};

// Takes every free block of the file system holding `path` with one file;
// what stays free are only the unused tails of other files' last blocks.
inline bool FillFileSystem(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray chunk(4096, 'x');
    while (::write(fd, chunk.constData(), chunk.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}
