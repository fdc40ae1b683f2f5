#include "workfolder.h"

#include "platform/filenames.h"
#include "platform/hostname.h"
#include "startertexts.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTextStream>
#include <cctype>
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

AdminText FailureReason(int error) {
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
    case EDQUOT:
#endif
        return StarterTexts::DiskFull();
    case ENOENT:
        return StarterTexts::NoSuchFolder();
    default: {
        const QString system = QString::fromLocal8Bit(std::strerror(error));
        return {system, system};
    }
    }
}

namespace {

fs::path ToPath(const QString& path) {
    return fs::path(path.toStdU16String());
}

QString FromPath(const fs::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// As the system writes it: C:\Vornaly on Windows.
QString Quoted(const QString& folder) {
    return QStringLiteral("«%1»").arg(QDir::toNativeSeparators(folder));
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

// A folder the pupils could pick no class from: an administrator may have
// made it, and even put his own background picture there.
bool HoldsClassList(const QString& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ToPath(folder), error)) {
        const QString name = FromPath(entry.path().filename());
        if (name.endsWith(QLatin1String(ClassListEnding), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The sample class lists and the background picture, each where no file of
// its name is yet; a school's own files are never replaced. Another
// computer copying into the same shared folder at the same moment is no
// failure.
std::optional<AdminText> CopySamples(const QString& folder, const QString& samples) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ToPath(samples), error)) {
        std::error_code copyError;
        fs::copy_file(entry.path(), ToPath(folder) / entry.path().filename(),
                      fs::copy_options::skip_existing, copyError);
        if (copyError && copyError != std::errc::file_exists) {
            error = copyError;
            break;
        }
    }
    if (error)
        return StarterTexts::CannotCopy().arg(Quoted(folder), FailureReason(error.value()));
    return std::nullopt;
}

// The probe's name is this computer's and a random one: the computers of a
// classroom start at the same moment on one shared folder, often with the
// same process number.
QByteArray ProbeName() {
    QByteArray computer = ComputerName().toUtf8();
    for (char& c : computer)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
            c = '_';
    return ".vornaly-start-" + computer + '-' +
           QByteArray::number(QRandomGenerator::system()->generate64(), 36);
}

#ifdef _WIN32
int ErrorNumber(DWORD windowsError) {
    switch (windowsError) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_NETWORK_ACCESS_DENIED:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
        return ENOENT;
    default:
        return EIO;
    }
}

// Removed by the system when its handle closes, also if the starter is
// killed in between.
std::optional<int> ProbeOnce(const QByteArray& name) {
    const HANDLE file = CreateFileA(name.constData(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ErrorNumber(GetLastError());
    CloseHandle(file);
    return std::nullopt;
}
#else
std::optional<int> ProbeOnce(const QByteArray& name) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    // A network share may refuse the file only when it is closed.
    const int closed = ::close(fd);
    const int closeError = errno;
    ::unlink(name.constData());
    if (closed != 0)
        return closeError;
    return std::nullopt;
}
#endif

// A file made and removed again: permissions alone do not tell a read-only
// disk or a network share that refuses writing. What the system said is the
// reason given.
std::optional<int> WriteProblem() {
    std::optional<int> problem;
    for (int attempt = 0; attempt < 3; ++attempt) {
        problem = ProbeOnce(ProbeName());
        if (problem != EEXIST)
            break; // a name drawn twice is the only reason to draw again
    }
    return problem;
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

std::optional<AdminText> EnterWorkFolder(const QString& folder, const QString& samples) {
    const fs::path path = ToPath(folder);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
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
    if (!HoldsClassList(folder))
        return CopySamples(folder, samples);
    return std::nullopt;
}
