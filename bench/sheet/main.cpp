// The teacher's sheet over a school year of 40 computers: 120,000 results
// lines (3,000 a computer) and a 122 MB "Protokol". Runs the program itself
// and reports its wall time and its peak memory (the largest resident set of
// the runs), the time of reading and decoding the files once (and with the C
// library's iconv, the floor it is held to), and, when
// chromium is installed, how long the browser takes to show the main page
// and one class's lessons and protocols beyond what it takes for an empty page.
//   bench_sheet [RUNS]          measure (default 5 runs)
//   bench_sheet --lesson DIR    write one lesson's classroom into DIR, for pictures
//   bench_sheet --year DIR      write the school year's inputs into DIR, for profiling
#include "classroomgenerator.h"

#include "platform/cp1251.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iconv.h>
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

// Every file of the folder read and decoded once, as the sheet must at least.
qint64 ReadingOnceMs(const QString& folder) {
    QElapsedTimer timer;
    timer.start();
    qint64 characters = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd())
            characters += FromCp1251(file.read(1 << 20)).size();
    }
    return characters > 0 ? timer.elapsed() : -1;
}

// Every file of the folder decoded once from Windows-1251 to UTF-8 by the C
// library's iconv: the floor the sheet is measured against.
qint64 IconvMs(const QString& folder) {
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    if (converter == iconv_t(-1))
        return -1;
    QElapsedTimer timer;
    timer.start();
    QByteArray output(4 << 20, Qt::Uninitialized);
    qint64 written = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        while (!file.atEnd()) {
            QByteArray piece = file.read(1 << 20);
            char* in = piece.data();
            size_t inLeft = size_t(piece.size());
            while (inLeft > 0) {
                char* out = output.data();
                size_t outLeft = size_t(output.size());
                // Bytes Windows-1251 lacks (0x98) are passed over, as a reader must.
                if (iconv(converter, &in, &inLeft, &out, &outLeft) == size_t(-1) &&
                    errno == EILSEQ) {
                    ++in;
                    --inLeft;
                }
                written += output.size() - qint64(outLeft);
            }
        }
    }
    iconv_close(converter);
    return written > 0 ? timer.elapsed() : -1;
}

// Milliseconds until headless chromium has laid out and painted the page,
// the median of three; -1 without chromium.
qint64 BrowserMs(const QString& page, const QString& profile) {
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        return -1;
    QList<qint64> times;
    for (int i = 0; i < 3; ++i) {
        QProcess browser;
        QElapsedTimer timer;
        timer.start();
        browser.start(QStringLiteral("chromium"),
                      {"--headless=new", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                       "--user-data-dir=" + profile, "--window-size=1024,768",
                       "--screenshot=" + profile + "/shot.png",
                       QUrl::fromLocalFile(page).toString()});
        if (!browser.waitForFinished(120000))
            return -1;
        times.append(timer.elapsed());
    }
    std::sort(times.begin(), times.end());
    return times[1];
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
    std::printf("vornaly-sheet over 40 computers, 120000 results lines: median %lld ms "
                "(fastest %lld, slowest %lld, %d runs); peak memory %ld MiB; "
                "reading and decoding the files once: %lld ms, with iconv %lld ms\n",
                static_cast<long long>(times[times.size() / 2]),
                static_cast<long long>(times.first()), static_cast<long long>(times.last()), runs,
                usage.ru_maxrss / 1024, static_cast<long long>(ReadingOnceMs(folder)),
                static_cast<long long>(IconvMs(folder)));
    qint64 protocolPages = 0, largestPage = 0;
    QDirIterator pages(out, {QStringLiteral("sheet-protocols-*.html")}, QDir::Files);
    while (pages.hasNext()) {
        pages.next();
        protocolPages += pages.fileInfo().size();
        largestPage = std::max(largestPage, pages.fileInfo().size());
    }
    std::printf("sheet.html %lld bytes, sheet.csv %lld bytes, protocol pages %lld bytes "
                "(largest %lld)\n",
                static_cast<long long>(QFileInfo(out + "/sheet.html").size()),
                static_cast<long long>(QFileInfo(out + "/sheet.csv").size()),
                static_cast<long long>(protocolPages), static_cast<long long>(largestPage));
    const QString blank = root.filePath("blank.html");
    QFile blankPage(blank);
    if (blankPage.open(QIODevice::WriteOnly))
        blankPage.write("<!DOCTYPE html><html><body></body></html>");
    blankPage.close();
    const qint64 empty = BrowserMs(blank, root.filePath("profile"));
    if (empty >= 0) {
        const qint64 main = BrowserMs(out + "/sheet.html", root.filePath("profile"));
        const qint64 protocols =
            BrowserMs(out + "/sheet-protocols-1.html", root.filePath("profile"));
        const qint64 lessons = BrowserMs(out + "/sheet-lessons-1.html", root.filePath("profile"));
        std::printf("chromium shows sheet.html in %lld ms, a class's lessons in %lld ms and its "
                    "protocols in %lld ms beyond an empty page (%lld ms)\n",
                    static_cast<long long>(main - empty), static_cast<long long>(lessons - empty),
                    static_cast<long long>(protocols - empty), static_cast<long long>(empty));
    }
    return 0;
}
