// The teacher's sheet over a school year of 40 computers: 100,000 results
// lines and a 50 MB "Protokol". Runs the program itself and reports its
// wall time and its peak memory (the largest resident set of the runs).
//   bench_sheet [RUNS]          measure (default 5 runs)
//   bench_sheet --lesson DIR    write one lesson's classroom into DIR, for pictures
//   bench_sheet --year DIR      write the school year's inputs into DIR, for profiling
#include "classroomgenerator.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

qint64 FolderBytes(const QString& folder) {
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

int WriteLesson(const QString& folder) {
    ClassroomSize lesson;
    lesson.computers = 3;
    lesson.classes = 3;
    lesson.pupilsPerClass = 25;
    lesson.resultsLines = 80;
    lesson.protocolBytes = 1000 * 1000;
    lesson.absentShare = 0.12;
    lesson.days = 1;
    return WriteClassroom(folder, lesson, 7) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--lesson"))
        return WriteLesson(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--year"))
        return WriteClassroom(arguments[2], ClassroomSize{}, 1) ? 0 : 1;
    const int runs = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : 5;

    QTemporaryDir root;
    const QString folder = root.filePath("year");
    const QString out = root.filePath("out");
    QElapsedTimer generating;
    generating.start();
    if (!WriteClassroom(folder, ClassroomSize{}, 1) || !QDir().mkpath(out))
        return 1;
    std::printf("inputs: %lld bytes in all, Protokol %lld bytes, written in %lld ms\n",
                static_cast<long long>(FolderBytes(folder)),
                static_cast<long long>(QFileInfo(folder + "/Protokol").size()),
                static_cast<long long>(generating.elapsed()));

    QList<qint64> times;
    for (int i = 0; i < runs; ++i) {
        QProcess sheet;
        QElapsedTimer timer;
        timer.start();
        sheet.start(QStringLiteral(SHEET_PROGRAM), {"-o", out, folder});
        if (!sheet.waitForFinished(120000) || sheet.exitCode() != 0) {
            std::printf("run %d failed: %s\n", i, sheet.readAllStandardError().constData());
            return 1;
        }
        times.append(timer.elapsed());
    }
    std::sort(times.begin(), times.end());
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("vornaly-sheet over 40 computers, 100000 results lines: median %lld ms "
                "(fastest %lld, slowest %lld, %d runs); peak memory %ld MiB; "
                "sheet.html %lld bytes, sheet.csv %lld bytes\n",
                static_cast<long long>(times[times.size() / 2]),
                static_cast<long long>(times.first()), static_cast<long long>(times.last()), runs,
                usage.ru_maxrss / 1024,
                static_cast<long long>(QFileInfo(out + "/sheet.html").size()),
                static_cast<long long>(QFileInfo(out + "/sheet.csv").size()));
    return 0;
}
