// One classroom computer writing into the shared folder through the program's
// own append code, and the checker of what arrived there.
//   share_worker append FILE FIRST COUNT START_MS
//       at START_MS (milliseconds since the epoch) appends protocol blocks
//       FIRST.. FIRST+COUNT-1 tagged with this computer's name to FILE, and a
//       results line after each into the computer's results file beside it;
//       prints how long each protocol write took (microseconds), one a line
//   share_worker submit FILE FIRST COUNT START_MS
//       the same records, handed over as the program hands them over (kept in
//       this computer's spool, written by the delivery thread); then waits
//       until the spool is empty (exit 1 if that takes over two minutes)
//   share_worker keep FILE FIRST COUNT
//       only keeps those records in this computer's spool, as a run does
//       whose share is away
//   share_worker deliver
//       delivers what this computer's spool holds, as a start of the program
//       does, and waits until it is empty
//   SHARE_RETRY_MS pins how often kept records are tried again (default: the
//   program's own minute), SHARE_STALE_MS how long a lock must stay the same
//   before it is taken over (default: the program's own minutes).
//   share_worker hold FILE [alive]
//       takes the lock of FILE, says "held" and waits to be killed; "alive"
//       keeps touching the lock, as a computer does that is slow but not dead
//   share_worker blocks FILE PART...
//       exit 0 when the protocol blocks of FILE are exactly those of the PART
//       files, each once, in any order
//   share_worker check FOLDER NAME:COUNT...
//       exit 0 when FOLDER/Protokol holds exactly blocks 0..COUNT-1 of every
//       NAME, each whole and once and in its computer's order, and every
//       NAME's results file its lines
#include "platform/appendlock.h"
#include "platform/cp1251.h"
#include "platform/filesystemkind.h"
#include "platform/hostname.h"
#include "platform/machinepin.h"
#include "platform/recorddelivery.h"
#include "platform/recordplaces.h"
#include "platform/recordspool.h"
#include "platform/textfile.h"
#include "testrun/resultsline.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
constexpr int BodyLines = 20;

QStringList ProtocolBlock(const QString& computer, int block) {
    QStringList lines{QString(42, u'-')};
    for (int line = 0; line < BodyLines; ++line)
        lines << QStringLiteral("Камп'ютар %1, блок %2, радок %3: Заданне 1 Адказ Бал: 2 з 2")
                     .arg(computer)
                     .arg(block)
                     .arg(line);
    return lines << QStringLiteral(" ");
}

QString ResultsLineOf(const QString& computer, int block) {
    return QStringLiteral("Вучань %1 (9a) 2026-3-5 9:5; бал:%2 з 20; час:412 з 600; адзнака:9")
        .arg(computer)
        .arg(block);
}

int Append(const QString& file, int first, int count, qint64 startMs) {
    const QString computer = ComputerName();
    const QString results = QFileInfo(file).dir().filePath(ResultsFileName(computer));
    while (QDateTime::currentMSecsSinceEpoch() < startMs)
        QThread::usleep(200);
    int failures = 0;
    for (int block = first; block < first + count; ++block) {
        QElapsedTimer wait;
        wait.start();
        const FileResult written = AppendLines(file, ProtocolBlock(computer, block));
        std::printf("%lld\n", static_cast<long long>(wait.nsecsElapsed() / 1000));
        if (written != FileResult::Ok ||
            AppendLines(results, {ResultsLineOf(computer, block)}) != FileResult::Ok) {
            std::fprintf(stderr, "%s: block %d not written\n", qPrintable(computer), block);
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

// Until this computer's spool is empty, at most two minutes.
bool SpoolEmptied() {
    QElapsedTimer waited;
    waited.start();
    while (!RecordSpool(SpoolFolder()).entries().isEmpty()) {
        if (waited.elapsed() > 120000)
            return false;
        QThread::msleep(50);
    }
    return true;
}

int Submit(const QString& file, int first, int count, qint64 startMs) {
    const QString computer = ComputerName();
    const QString results = QFileInfo(file).dir().filePath(ResultsFileName(computer));
    while (QDateTime::currentMSecsSinceEpoch() < startMs)
        QThread::usleep(200);
    for (int block = first; block < first + count; ++block) {
        SubmitRecord(file, ProtocolBlock(computer, block));
        SubmitRecord(results, {ResultsLineOf(computer, block)});
    }
    const bool emptied = SpoolEmptied();
    FinishPendingRecords();
    if (!emptied)
        std::fprintf(stderr, "%s: records still kept\n", qPrintable(computer));
    return emptied ? 0 : 1;
}

int KeepRecords(const QString& file, int first, int count) {
    const QString computer = ComputerName();
    const QString target = QFileInfo(file).absoluteFilePath();
    const QString results = QFileInfo(target).dir().filePath(ResultsFileName(computer));
    RecordSpool spool(SpoolFolder());
    // As a run notes it: the file system its working folder was on.
    const QByteArray fileSystem = FileSystemIdentity(QFileInfo(target).path());
    for (int block = first; block < first + count; ++block)
        if (!spool.keep(target, Cp1251Record(ProtocolBlock(computer, block)), fileSystem) ||
            !spool.keep(results, Cp1251Record({ResultsLineOf(computer, block)}), fileSystem))
            return 1;
    return 0;
}

int DeliverSpool() {
    DeliverKeptRecords();
    const bool emptied = SpoolEmptied();
    FinishPendingRecords();
    return emptied ? 0 : 1;
}

int HoldLock(const QString& file, bool alive) {
    AppendLock lock(file, CurrentFileTimings());
    if (lock.lockState() != AppendLock::State::Held)
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    const QByteArray lockFolder = QFile::encodeName(file) + ".lock";
    for (;;) {
        QThread::msleep(300);
        if (alive)
            ::utimensat(AT_FDCWD, lockFolder.constData(), nullptr, 0);
    }
}

QStringList Lines(const QString& name, bool& wellFormed) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        wellFormed = false;
        return {};
    }
    const QByteArray bytes = file.readAll();
    wellFormed = bytes.isEmpty() || bytes.endsWith("\r\n");
    QStringList lines = FromCp1251(bytes).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

int Check(const QString& folder, const QStringList& expected) {
    QHash<QString, int> counts;
    for (const QString& item : expected)
        counts.insert(item.section(':', 0, 0), item.section(':', 1).toInt());
    int faults = 0;
    auto fault = [&faults](const QString& what) {
        std::fprintf(stderr, "%s\n", qPrintable(what));
        ++faults;
    };
    bool wellFormed = true;
    const QStringList lines = Lines(QDir(folder).filePath("Protokol"), wellFormed);
    if (!wellFormed)
        fault("Protokol is missing or does not end in CR LF");
    static const QRegularExpression body(
        QStringLiteral("^Камп'ютар (\\S+), блок (\\d+), радок (\\d+): "));
    QHash<QString, int> seen, last;
    int whole = 0, broken = 0, disordered = 0;
    for (int at = 0; at < lines.size();) {
        const auto first = body.match(lines.value(at + 1));
        const QString computer = first.captured(1);
        const int block = first.captured(2).toInt();
        const bool fits = lines[at] == QString(42, u'-') && first.hasMatch() &&
                          ProtocolBlock(computer, block) == lines.mid(at, BodyLines + 2);
        if (!fits) {
            ++broken;
            ++at; // look for the next separator
            while (at < lines.size() && lines[at] != QString(42, u'-'))
                ++at;
            continue;
        }
        ++whole;
        ++seen[computer + '/' + QString::number(block)];
        disordered += last.contains(computer) && last.value(computer) >= block;
        last.insert(computer, block);
        at += BodyLines + 2;
    }
    int expectedBlocks = 0, lost = 0, doubled = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        expectedBlocks += it.value();
        for (int block = 0; block < it.value(); ++block) {
            const int times = seen.value(it.key() + '/' + QString::number(block));
            lost += times == 0;
            doubled += times > 1;
        }
        QStringList results;
        for (int block = 0; block < it.value(); ++block)
            results << ResultsLineOf(it.key(), block);
        bool resultsWellFormed = true;
        if (Lines(QDir(folder).filePath(it.key()), resultsWellFormed) != results ||
            !resultsWellFormed)
            fault(QStringLiteral("results file %1 does not hold its %2 lines in order")
                      .arg(it.key())
                      .arg(it.value()));
    }
    std::printf("Protokol: %d blocks expected, %d whole, %d lost, %d doubled, %d broken pieces, "
                "%d out of order\n",
                expectedBlocks, whole, lost, doubled, broken, disordered);
    if (lost || doubled || broken || disordered || whole != expectedBlocks)
        fault(QStringLiteral("Protokol does not hold every block whole and once"));
    return faults ? 1 : 0;
}
// The blocks of a protocol file, each from its separator line on.
QList<QByteArray> SplitBlocks(const QString& name, bool& readable) {
    QFile file(name);
    readable = file.open(QIODevice::ReadOnly);
    QList<QByteArray> blocks;
    const QByteArray separator = QByteArray(42, '-') + "\r\n";
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (line + '\n' == separator || blocks.isEmpty())
            blocks.append(QByteArray());
        blocks.last() += line + '\n';
    }
    return blocks;
}

int SameBlocks(const QString& file, const QStringList& parts) {
    bool readable = true;
    QList<QByteArray> arrived = SplitBlocks(file, readable), expected;
    for (const QString& part : parts) {
        bool partReadable = true;
        expected += SplitBlocks(part, partReadable);
        readable = readable && partReadable;
    }
    std::sort(arrived.begin(), arrived.end());
    std::sort(expected.begin(), expected.end());
    int lost = 0;
    for (const QByteArray& block : expected)
        lost += !std::binary_search(arrived.begin(), arrived.end(), block);
    std::printf("Protokol: %lld blocks expected, %lld found, %d of them missing or not whole\n",
                static_cast<long long>(expected.size()), static_cast<long long>(arrived.size()),
                lost);
    return readable && arrived == expected ? 0 : 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString command = args.value(1);
    FileTimings timings;
    if (qEnvironmentVariableIsSet("SHARE_RETRY_MS"))
        timings.retryEvery =
            std::chrono::milliseconds(qEnvironmentVariableIntValue("SHARE_RETRY_MS"));
    if (qEnvironmentVariableIsSet("SHARE_STALE_MS"))
        timings.staleAge =
            std::chrono::milliseconds(qEnvironmentVariableIntValue("SHARE_STALE_MS"));
    const PinnedMachine pin(MachinePin{.fileTimings = timings});
    if (command == "submit" && args.size() == 6)
        return Submit(args[2], args[3].toInt(), args[4].toInt(), args[5].toLongLong());
    if (command == "keep" && args.size() == 5)
        return KeepRecords(args[2], args[3].toInt(), args[4].toInt());
    if (command == "deliver" && args.size() == 2)
        return DeliverSpool();
    if (command == "append" && args.size() == 6)
        return Append(args[2], args[3].toInt(), args[4].toInt(), args[5].toLongLong());
    if (command == "hold" && (args.size() == 3 || args.size() == 4))
        return HoldLock(args[2], args.value(3) == "alive");
    if (command == "blocks" && args.size() >= 3)
        return SameBlocks(args[2], args.mid(3));
    if (command == "check" && args.size() >= 3)
        return Check(args[2], args.mid(3));
    std::fprintf(stderr, "usage: share_worker append|hold|check ...\n");
    return 2;
}
