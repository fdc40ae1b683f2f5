#pragma once
// Folders as the teacher finds them after a lesson, written by the test:
// class lists, results files of several computers, "Protokol", and the
// things that go wrong in a classroom.
#include "../support/cp1251lines.h"
#include "platform/cp1251.h"
#include "testrun/protocolfile.h"
#include "testrun/resultsline.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <cstdio>

namespace SheetFixture {

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    WriteFileBytes(path, bytes);
}

// A file under a name given as bytes, which need not be UTF-8.
inline void WriteRawName(const QByteArray& path, const QByteArray& bytes) {
    std::FILE* file = std::fopen(path.constData(), "wb");
    if (!file ||
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file) != size_t(bytes.size()))
        qFatal("cannot write the fixture %s", path.constData());
    std::fclose(file);
}

inline QString Results(const QString& pupil, const QString& stamp, int score, int seconds,
                       int mark) {
    return ResultsLine(FinishedRun{pupil, stamp, score, seconds, mark});
}

// One block as the results screen appends it.
inline QStringList Block(const QString& pupil, const QString& stamp, const QString& computer,
                         int score, int seconds, int mark) {
    return ProtocolBlock(
        {pupil, "Заданне 1", "Вектар а = (3; 4). Знайдзіце |а|.", "Адказ", "5", "Бал: 2 з 2",
         SummaryLine(FinishedRun{pupil, stamp, score, seconds, mark}, computer), " "});
}

// A block of a run with its tasks: each task as its group, question, answer
// lines and points of its points.
struct FixtureTask {
    int group;
    QString question;
    QStringList answers;
    int points, outOf;
};
inline QStringList BlockWithTasks(const QString& pupil, const QString& stamp,
                                  const QString& computer, const QList<FixtureTask>& tasks,
                                  int seconds, int mark) {
    QStringList lines{pupil};
    int score = 0;
    for (const FixtureTask& task : tasks) {
        lines << QStringLiteral("Заданне %1").arg(task.group) << task.question << "Адказ"
              << task.answers << QStringLiteral("Бал: %1 з %2").arg(task.points).arg(task.outOf);
        score += task.points;
    }
    lines << SummaryLine(FinishedRun{pupil, stamp, score, seconds, mark}, computer) << " ";
    return ProtocolBlock(lines);
}

// A file that opens but cannot be read: the process's own memory at offset 0
// (also for root, whom file permissions do not stop).
inline void LinkUnreadable(const QString& path) {
    if (!QFile::link(QStringLiteral("/proc/self/mem"), path))
        qFatal("cannot link %s", qPrintable(path));
}

// Every file below `root` with a hash of its bytes, to show nothing changed.
inline QMap<QString, QByteArray> Snapshot(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QByteArray hash = "unreadable";
        if (!it.fileInfo().isSymLink() && file.open(QIODevice::ReadOnly))
            hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
        files.insert(path,
                     hash + QByteArray::number(it.fileInfo().lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

// A pupil in no class list, with what HTML and spreadsheets must escape.
inline const QString UnlistedPupil = QStringLiteral("Невядомы \"Хто\" <b>&amp; (9a)");

// The classroom of the main test: a shared folder and one computer's folder
// copied from a stick.
inline void WriteClassroom(const QString& root) {
    const QString shared = root + "/shared";
    const QString stick = root + "/stick/klas-3";
    const QByteArray list9a = Cp1251Lines({"Пятроў Пётр", "Іваноў Іван", "Сідарава Алена", ""});
    WriteBytes(shared + "/9a.kl", list9a);
    WriteBytes(shared + "/9b.kl", Cp1251Lines({"Коваль Ганна", "Мароз Андрэй"}));
    WriteBytes(shared + "/bor6.bmp", QByteArray("BM\x36\0\0\0", 6));
    WriteBytes(shared + "/notes.txt", Cp1251Lines({"Спіс спраў на чацвер"}));
    WriteBytes(shared + "/klas-1",
               Cp1251Lines({Results("Іваноў Іван (9a)", "2026-3-5 9:15", 8, 600, 4),
                            Results("Пятроў Пётр (9a)", "2026-3-6 10:5", 14, 500, 7),
                            "гэта не радок вынікаў",
                            Results(UnlistedPupil, "2026-3-5 9:20", 20, 300, 10)}));
    WriteBytes(shared + "/klas-2",
               Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-5 9:5", 17, 412, 9),
                            Results("Коваль Ганна (9b)", "2026-3-6 11:5", 12, 333, 6)}) +
                   "\x98\x98 (9a) 2026-3-5 9:5\r\n");
    QStringList protocol = Block("Пятроў Пётр (9a)", "2026-3-5 9:5", "klas-2", 17, 412, 9);
    protocol += Block("Іваноў Іван (9a)", "2026-3-5 9:15", "klas-1", 8, 600, 4);
    protocol += Block("Коваль Ганна (9b)", "2026-3-6 11:5", "klas-2", 12, 333, 6);
    // The last block broke off: the disk filled up during the write.
    protocol += QStringList{ProtocolSeparator, "Мароз Андрэй (9b)", "Заданне 1"};
    WriteBytes(shared + "/Protokol", Cp1251Lines(protocol));
    LinkUnreadable(shared + "/unreadable");

    WriteBytes(stick + "/9a.kl", list9a);
    // The teacher copied a shared computer's file onto the stick as well.
    WriteBytes(stick + "/klas-1",
               Cp1251Lines({Results("Іваноў Іван (9a)", "2026-3-5 9:15", 8, 600, 4)}));
    WriteBytes(stick + "/klas-3",
               Cp1251Lines({Results("Пятроў Пётр (9a)", "2026-3-6 9:0", 20, 580, 10)}));
    WriteBytes(stick + "/Protokol",
               Cp1251Lines(Block("Пятроў Пётр (9a)", "2026-3-6 9:0", "klas-3", 20, 580, 10) +
                           Block("Іваноў Іван (9a)", "2026-3-5 9:15", "klas-1", 8, 600, 4)));
}

} // namespace SheetFixture
