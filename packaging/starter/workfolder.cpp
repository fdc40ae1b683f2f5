/*
 * Settles which folder the test works in and moves the process into it. ChooseWorkFolder only
 * produces a name and looks at no folder; EnterWorkFolder does the work on disk, in a fixed order:
 * look, make, enter, probe by writing, copy samples. The helpers report a problem as a filled
 * optional, and FailureReason turns error numbers into the words the user sees. Success changes
 * the current directory of the whole process.
 */
#include "workfolder.h"

#include "startertexts.h"

#include <QFile>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#ifdef _WIN32
#include <direct.h>
#include <windows.h>
#endif

namespace fs = std::filesystem;

QString FailureReason(int error) {
    switch (error) {
    case EEXIST:
    case ENOTDIR:
        return StarterTexts::FileInTheWay();
    case EACCES:
    case EPERM:
        return StarterTexts::NoPermission();
    case EROFS:
        return StarterTexts::ReadOnlyDisk();
    case ENOSPC:
#ifdef EDQUOT
    // Not every platform defines EDQUOT; a used-up quota is told to the user as a full disk.
    case EDQUOT:
#endif
        return StarterTexts::DiskFull();
    case ENOENT:
        return StarterTexts::NoSuchFolder();
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

namespace {

fs::path ToPath(const QString& path) {
    return fs::path(path.toStdU16String());
}

QString FromPath(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

QString Quoted(const QString& folder) {
    return QStringLiteral("«%1»").arg(folder);
}

// A file that cannot be opened gives an empty string, just as a file without the setting does, so
// the caller falls back to its default in both cases.
QString FolderSetting(const QString& settingsFile) {
    QFile file(settingsFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    QString folder;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // Only the first "=" splits the line, so "folder = /srv/a=b" gives "/srv/a=b".
        if (equals > 0 && line.left(equals).trimmed() == QLatin1String("folder"))
            folder = line.mid(equals + 1).trimmed(); // the last such line counts
    }
    return folder;
}

// A fresh folder gets the sample class lists and the background picture.
std::optional<QString> CopySamples(const QString& folder, const QString& samples) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ToPath(samples), error)) {
        fs::copy_file(entry.path(), ToPath(folder) / entry.path().filename(), error);
        if (error)
            break;
    }
    // The two-string arg() fills both places in one pass, so a "%2" inside the folder's name stays
    // as it is.
    if (error)
        return StarterTexts::CannotCopy().arg(Quoted(folder), FailureReason(error.value()));
    return std::nullopt;
}

// A file made and removed again: permissions alone do not tell a read-only
// disk or a network share that refuses writing.
std::optional<int> WriteProblem() {
    const QByteArray probe = ".vornaly-start-" + QByteArray::number(getpid());
    // The name is relative, so this tests the current directory and must run after the folder is
    // entered. O_EXCL refuses a file that already exists, so the unlink below removes only a file
    // made here.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    ::unlink(probe.constData());
    return std::nullopt;
}
} // namespace

#ifdef _WIN32
// On Windows everything sits in the program's own folder; the installer
// writes the setting there.
InstalledPlaces InstalledPlaces::Find() {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    const fs::path bindir = fs::path(exe).parent_path();
    return {FromPath(bindir / "vornaly.exe"), FromPath(bindir / "demo"),
            FromPath(bindir / "vornaly.conf")};
}
#else
InstalledPlaces InstalledPlaces::Find() {
    std::error_code error;
    const fs::path bindir = fs::canonical("/proc/self/exe", error).parent_path();
    const fs::path prefix = bindir.parent_path();
    // A starter in /usr/bin reads /etc/vornaly/vornaly.conf; one in /opt/v/bin reads
    // /opt/v/etc/vornaly/vornaly.conf.
    const fs::path etc = prefix == "/usr" ? fs::path("/etc") : prefix / "etc";
    return {FromPath(bindir / "vornaly"), FromPath(prefix / "share/vornaly/demo"),
            FromPath(etc / "vornaly/vornaly.conf")};
}
#endif

QString ChooseWorkFolder(const QString& fromEnvironment, const QString& settingsFile,
                         const QString& home) {
    // Taken as given: a leading "~" is expanded only in the settings file's value.
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QString folder = FolderSetting(settingsFile);
    if (folder.isEmpty())
        return home + QStringLiteral("/Vornaly");
    // With home "/home/u", "~/tests" becomes "/home/u/tests"; "~anna/tests" is left alone.
    if (folder == u'~' || folder.startsWith(QLatin1String("~/")))
        folder.replace(0, 1, home);
    return folder;
}

std::optional<QString> EnterWorkFolder(const QString& folder, const QString& samples) {
    const fs::path path = ToPath(folder);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // Type none means the look itself failed, which differs from not_found: only a folder known to
    // be missing may be made.
    if (status.type() == fs::file_type::none)
        return StarterTexts::CannotEnter().arg(Quoted(folder), FailureReason(error.value()));
    const bool exists = status.type() != fs::file_type::not_found;
    if (exists && !fs::is_directory(status))
        return StarterTexts::CannotMake().arg(Quoted(folder), StarterTexts::FileInTheWay());
    if (!exists && !fs::create_directories(path, error))
        return StarterTexts::CannotMake().arg(Quoted(folder), FailureReason(error.value()));
#ifdef _WIN32
    if (::_wchdir(path.c_str()) != 0)
#else
    if (::chdir(path.c_str()) != 0)
#endif
        return StarterTexts::CannotEnter().arg(Quoted(folder), FailureReason(errno));
    if (const auto problem = WriteProblem())
        return StarterTexts::CannotWrite().arg(Quoted(folder), FailureReason(*problem));
    // Uses the answer from before the folder was made: one that already stood there, even empty,
    // gets no samples.
    if (!exists)
        return CopySamples(folder, samples);
    return std::nullopt;
}
