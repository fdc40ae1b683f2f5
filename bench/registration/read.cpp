// How long reading a very large class list takes and how much memory it
// needs, in each encoding, without the screen:
//   bench_classlist_read [megabytes] [cp1251|utf8|utf16]    (default 500 cp1251)
// The file is written a piece at a time, so the peak is the reading's own.
#include "platform/cp1251.h"
#include "registration/classlist.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// For a line such as "VmHWM:   51200 kB" the prefix is cut, the blanks are trimmed and the first
// word, 51200, is parsed. Without the file or the field the result is -1, which main's division by
// 1024 turns into 0.
qint64 StatusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

QByteArray Encoded(const QString& text, const QByteArray& encoding) {
    if (encoding == "utf8")
        return text.toUtf8();
    // This encoder writes no byte order mark by default, so encoding piece by piece puts none in
    // the middle of the file; WriteClassList writes the one at the start.
    if (encoding == "utf16")
        return QStringEncoder(QStringConverter::Utf16LE).encode(text);
    return ToCp1251(text);
}

bool WriteClassList(const QString& path, qint64 bytes, const QByteArray& encoding) {
    const QStringList surnames{"Іваноў", "Пятроў", "Сідарава", "Шульга", "Бабровіч", "Коваль"};
    const QStringList names{"Іван", "Пётр", "Ганна", "Алеся", "Яна", "Мікола"};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (encoding == "utf16")
        file.write("\xFF\xFE");
    QString piece;
    // The file grows only when a piece is written, so the loop ends right after a write, with no
    // lines left over in piece, and overshoots by less than one piece. The number keeps lines
    // distinct though the 36 name pairs repeat: i = 7 gives surnames[1], names[1] and 7.
    for (qint64 i = 0; file.size() < bytes; ++i) {
        piece += surnames[i % 6] + u' ' + names[(i / 6) % 6] + u' ' + QString::number(i) + "\r\n";
        if (piece.size() > (1 << 16)) {
            if (file.write(Encoded(piece, encoding)) < 0)
                return false;
            piece.clear();
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 500;
    const QByteArray encoding = argc > 2 ? QByteArray(argv[2]) : QByteArray("cp1251");
    QTemporaryDir dir;
    const QString path = dir.filePath("big.kl");
    if (!WriteClassList(path, megabytes * 1000 * 1000, encoding))
        return 1;
    // VmHWM never falls, so the final peak tells something about the reading only where it rises
    // above this figure.
    const qint64 before = StatusKiB("VmHWM:");

    QElapsedTimer timer;
    timer.start();
    const ClassListReading reading = ReadClassList(path);
    const double ms = timer.nsecsElapsed() / 1e6;
    // The bare text at two bytes a UTF-16 unit, to set against the memory kept. It is counted
    // after ms is taken, so the walk is not timed.
    const qint64 namesBytes = [&] {
        qint64 chars = 0;
        for (qsizetype i = 0; i < reading.Lines.size(); ++i)
            chars += reading.Lines.lineAt(i).size();
        return chars * 2;
    }();
    std::printf("%lld MB %s, %lld lines, read %s in %.0f ms; names %lld MiB; peak %lld MiB "
                "(before reading %lld MiB), kept %lld MiB\n",
                static_cast<long long>(megabytes), encoding.constData(),
                static_cast<long long>(reading.Lines.size()),
                reading.Result == ClassListResult::Ok ? "whole" : "NOT whole", ms,
                static_cast<long long>(namesBytes >> 20),
                static_cast<long long>(StatusKiB("VmHWM:") / 1024),
                static_cast<long long>(before / 1024),
                static_cast<long long>(StatusKiB("VmRSS:") / 1024));
    return reading.Result == ClassListResult::Ok && !reading.Lines.isEmpty() ? 0 : 1;
}
