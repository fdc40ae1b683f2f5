// The time one results line and one "Protokol" block take to append (written
// whole and synced), into a file that exists and into a new one.
//   bench_append [FOLDER] [REPEATS]   FOLDER defaults to a fresh temporary one
#include "platform/filenames.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
struct Figures {
    double median = 0, p95 = 0;
};

// Needs at least one repeat, since the percentiles index the sample list. The timer spans the
// whole callback, so building the file name and lines inside it counts too.
Figures Measure(int repeats, const std::function<void(int)>& once) {
    std::vector<double> microseconds;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        once(i);
        microseconds.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(microseconds.begin(), microseconds.end());
    // Integer division picks real samples from the sorted list: 200 repeats give indexes 100 and
    // 190, 20 give 10 and 19, the last one.
    return {microseconds[microseconds.size() / 2], microseconds[microseconds.size() * 95 / 100]};
}

void Print(const char* what, const Figures& figures) {
    std::printf("%-40s median %8.1f us   p95 %8.1f us\n", what, figures.median, figures.p95);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The folder given decides which file system is measured; the temporary directory in it is
    // removed with its files when main returns.
    QTemporaryDir scratch(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/bench-append-XXXXXX"
                                   : QDir::tempPath() + "/bench-append-XXXXXX");
    // Text that is no number reads as 0 and so becomes 20 repeats.
    const int repeats = argc > 2 ? std::max(20, atoi(argv[2])) : 200;
    const QDir dir(scratch.path());
    const QStringList line{QStringLiteral("Аляксандраў Андрэй (9a) 2026-3-5 9:5; бал:17 з 20; "
                                          "час:412 з 600; адзнака:9")};
    QStringList block{QString(42, u'-')};
    for (int i = 0; i < 60; ++i)
        block << QStringLiteral("Заданне %1 Адказ Бал: 2 з 2").arg(i);
    block << QStringLiteral(" ");

    bool allOk = true;
    const auto append = [&](const QString& name, const QStringList& lines) {
        // The append stands left of && so that it still runs, and is timed, after an earlier one
        // has failed.
        allOk = AppendLines(dir.filePath(name), lines) == FileResult::Ok && allOk;
    };
    std::printf("folder %s, %d appends each\n", qPrintable(scratch.path()), repeats);
    Print("results line, existing file", Measure(repeats, [&](int) { append("klas-7", line); }));
    // The index gives each repeat its own name, new-0, new-1 and so on, so no append meets an
    // earlier one's file.
    Print("results line, new file",
          Measure(repeats, [&](int i) { append(QStringLiteral("new-%1").arg(i), line); }));
    Print("protocol block (62 lines), existing file",
          Measure(repeats, [&](int) { append(ProtocolFileName, block); }));
    return allOk ? 0 : 1;
}
