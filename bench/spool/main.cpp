// The screens' thread's cost of SubmitRecord (median and 95th percentile of
// 300 calls) with no record waiting in the spool and with 10,000 waiting for
// a folder that is gone: a record for a shared folder (kept, synced, handed
// to the delivery thread) and one for a folder on this disk (written at once).
//   bench_submit [WAITING]   WAITING defaults to 10000
#include "platform/machinepin.h"
#include "platform/recorddelivery.h"
#include "platform/recordspool.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int Calls = 300;

const QStringList Block{QString(42, u'-'), QStringLiteral("Іваноў Іван (9a) 2026-3-5 9:5"),
                        QStringLiteral("Заданне 1"), QStringLiteral(" ")};

void Measure(const char* what, bool shared, const QString& file) {
    const PinnedMachine kind({.sharedFolder = shared});
    // As in the program: the start-up's look at the spool is over.
    DeliverKeptRecords();
    QThread::msleep(1000);
    std::vector<double> microseconds;
    for (int i = 0; i < Calls; ++i) {
        QElapsedTimer timer;
        timer.start();
        SubmitRecord(file, Block);
        microseconds.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(microseconds.begin(), microseconds.end());
    std::printf("  %-52s median %8.1f us   p95 %8.1f us\n", what, microseconds[Calls / 2],
                microseconds[Calls * 95 / 100]);
}

void MeasureBoth(const QString& work) {
    Measure("a shared folder: kept and handed over", true, work + QStringLiteral("/Protokol"));
    FinishPendingRecords();
    Measure("a folder on this disk: written at once", false, work + QStringLiteral("/klas-7"));
    FinishPendingRecords();
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int waiting = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir scratch;
    const QString work = scratch.filePath(QStringLiteral("work"));
    const QString spoolFolder = scratch.filePath(QStringLiteral("spool"));
    QDir().mkpath(work);
    // Never the user's own spool.
    const PinnedMachine machine({.workingFolder = work, .spoolFolder = spoolFolder});

    std::printf("no record waiting\n");
    MeasureBoth(work);
    QDir(spoolFolder).removeRecursively();

    RecordSpool spool(spoolFolder);
    const QString gone = scratch.filePath(QStringLiteral("gone/Protokol"));
    for (int i = 0; i < waiting; ++i)
        if (!spool.keep(gone, Cp1251Record(Block))) {
            std::printf("the spool took only %d records\n", i);
            return 1;
        }
    std::printf("%d records waiting for a folder that is gone\n", waiting);
    MeasureBoth(work);
    return 0;
}
