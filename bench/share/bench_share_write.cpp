// The wait of a pupil for the protocol write when several computers leave
// the results screen at once: appends one protocol block (40 lines, as a
// full run leaves) at each of ROUNDS shared moments, one second apart from
// START_MS on, and prints how long each AppendLines call took (microseconds).
//   bench_share_write FILE ROUNDS START_MS
#include "platform/hostname.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const int rounds = args[2].toInt();
    const qint64 start = args[3].toLongLong();
    QStringList block{QString(42, u'-')};
    for (int line = 0; line < 38; ++line)
        block << QStringLiteral("%1: Заданне 2 Адказ 12,5 Бал: 2 з 2 радок %2")
                     .arg(ComputerName())
                     .arg(line);
    block << QStringLiteral(" ");
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        while (QDateTime::currentMSecsSinceEpoch() < start + round * 1000)
            QThread::usleep(200);
        QElapsedTimer wait;
        wait.start();
        failures += AppendLines(args[1], block) != FileResult::Ok;
        std::printf("%lld\n", static_cast<long long>(wait.nsecsElapsed() / 1000));
    }
    return failures ? 1 : 0;
}
