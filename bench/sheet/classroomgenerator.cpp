/*
 * Builds a made-up classroom folder from a seed and a set of sizes. WriteClassroom writes the
 * class lists first and gathers from them the lines of the pupils who sat the test. It then draws
 * runs for those pupils, collecting results for each computer and one common protocol in memory,
 * and writes these files last. A single random generator passes through each step, so adding,
 * removing or moving a draw changes what is drawn after it.
 */
#include "classroomgenerator.h"

#include "platform/cp1251.h"
#include "platform/filenames.h"
#include "registration/classlist.h"
#include "testrun/mark.h"
#include "testrun/protocolfile.h"
#include "testrun/resultsline.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

const QStringList Surnames{"Іваноў",  "Пятроў",    "Сідарава",  "Шульга",  "Бабровіч", "Коваль",
                           "Мароз",   "Лукашэвіч", "Каваленка", "Жук",     "Верабей",  "Новік",
                           "Гурская", "Дубовік",   "Шпак",      "Ясюкевіч"};
const QStringList Names{"Іван",   "Пётр",   "Ганна",  "Алеся", "Яна",      "Мікола",
                        "Андрэй", "Вольга", "Сяргей", "Марыя", "Дзмітрый", "Кацярына"};
const QStringList ClassNames{"9a",  "9b", "9v", "9g", "10a", "10b", "10v", "11a",
                             "11b", "8a", "8b", "7a", "7b",  "6a",  "6b",  "5a"};

// Start minutes wrap after six hours: counted from 8:00, the latest run starts at 13:59 and the
// next one is back at 8:00.
constexpr qint64 MinutesOfLessons = 360;

// A short write counts as failure, and opening truncates a file already there.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray Lines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToCp1251(line) + "\r\n";
    return bytes;
}

// The task lines of a protocol, shaped as a real run leaves them: each
// group asks its own questions, with numbers drawn for the run.
QStringList TaskLines(QRandomGenerator& random, int group, int task) {
    // The outer index is group - 1, the inner one the task. Each text needs both %1 and %2, since
    // two arguments are always filled in.
    static const QStringList questions[] = {
        {QStringLiteral("Вектары а і b маюць модулі %1 і %2 і ўтвараюць прамы вугал. "
                        "Знайдзіце модуль вектара а + b."),
         QStringLiteral("Вектары а і b маюць модулі %1 і %2 і накіраваны аднолькава. "
                        "Знайдзіце модуль вектара а + b."),
         QStringLiteral("Вектары а і b маюць модулі %1 і %2 і накіраваны процілегла. "
                        "Знайдзіце модуль вектара а + b.")},
        {QStringLiteral("Модуль вектара а роўны %1. Знайдзіце модуль вектара %2а."),
         QStringLiteral("Вектар а = (%1; %2). Знайдзіце каардынаты вектара -2а.")},
        {QStringLiteral("Вектар пачынаецца ў пункце (%1; %2). Знайдзіце яго праекцыю на вось X."),
         QStringLiteral("Вектар пачынаецца ў пункце (%1; %2). Знайдзіце яго праекцыю на вось Y."),
         QStringLiteral("Праекцыі вектара на восі роўныя %1 і %2. Знайдзіце модуль вектара."),
         QStringLiteral("Праекцыя вектара на вось X роўная %1, вугал з воссю %2°. Знайдзіце "
                        "модуль вектара.")}};
    // The upper bound is exclusive, so both numbers are 1 to 8. The answer is their sum less 0 to
    // 2, whatever the question asks, and the points are drawn independently of it.
    const int a = random.bounded(1, 9), b = random.bounded(1, 9);
    return {QStringLiteral("Заданне %1").arg(group), questions[group - 1][task].arg(a).arg(b),
            QStringLiteral("Адказ"), QString::number(a + b - random.bounded(3)),
            QStringLiteral("Бал: %1 з 2").arg(random.bounded(3))};
}

// Must match the lengths of the question lists in TaskLines, or a task index would run past its
// list.
constexpr int TasksOfGroup[] = {3, 2, 4};

} // namespace

// A failure returns at once and leaves the files already written in place.
bool WriteClassroom(const QString& folder, const ClassroomSize& size, unsigned seed) {
    QRandomGenerator random(seed);
    if (!QDir().mkpath(folder))
        return false;
    QStringList pupilLines; // the pupils who sit the test
    for (int c = 0; c < size.classes; ++c) {
        // After the 16 names are used up, the class index is added to keep file names distinct:
        // class 16 becomes 9a16.
        const QString fileName = ClassNames[c % ClassNames.size()] +
                                 (c >= ClassNames.size() ? QString::number(c) : QString()) +
                                 ClassListEnding;
        QStringList names;
        for (int p = 0; p < size.pupilsPerClass; ++p) {
            names.append(Surnames[random.bounded(Surnames.size())] + u' ' +
                         Names[random.bounded(Names.size())] + u' ' + QString::number(p + 1));
            // An absent pupil stays in the class list but gets no runs. The draw is below 1 and
            // never negative, so a share of 0 leaves nobody out.
            if (random.generateDouble() >= size.absentShare)
                pupilLines.append(
                    MakePupilLine(EntryText(p + 1, names.last()), ChosenFileText(fileName)));
        }
        if (!WriteFile(QDir(folder).filePath(fileName), Lines(names)))
            return false;
    }
    // Without pupils there is nobody to draw a run for, so the folder holds class lists at most.
    if (pupilLines.isEmpty())
        return true;
    QList<QByteArray> results(size.computers);
    QByteArray protocol;
    protocol.reserve(size.protocolBytes + 4096);
    const QDateTime start(QDate(2025, 9, 1), QTime(8, 0));
    // With the default sizes each day gets 600 runs: run 60000 falls 100 days after the start.
    // Times within a day are not ascending, as run 360 is again at 8:00 of the first day.
    for (qint64 i = 0; i < size.resultsLines; ++i) {
        const int computer = int(i % size.computers);
        const QString computerName = QStringLiteral("klas-%1").arg(computer + 1);
        // Spread over the school days of a year, a lesson's runs minutes apart.
        const QDateTime moment =
            start.addDays(i * size.days / size.resultsLines).addSecs((i % MinutesOfLessons) * 60);
        const int score = random.bounded(21);
        FinishedRun run{pupilLines[random.bounded(pupilLines.size())], FormatStamp(moment), score,
                        random.bounded(60, 601), MarkForScore(score)};
        results[computer] += ToCp1251(ResultsLine(run)) + "\r\n";
        // The limit is checked before a block is added, so the last block may pass it. Later runs
        // appear only in the results files.
        if (protocol.size() < size.protocolBytes) {
            QStringList block;
            for (int group = 1; group <= 3; ++group) {
                if (group == 1)
                    block.append(run.pupilLine);
                // A group ends at its first task that earned nothing.
                const int all = TasksOfGroup[group - 1];
                // Half the time the group is complete; otherwise 1 to all tasks are kept, so no
                // group is empty.
                const int tasks = random.bounded(2) == 0 ? all : random.bounded(1, all + 1);
                for (int task = 0; task < tasks; ++task)
                    block.append(TaskLines(random, group, task));
            }
            block.append(SummaryLine(run, computerName));
            block.append(QStringLiteral(" "));
            protocol += Lines(ProtocolBlock(block));
        }
    }
    // A computer that got no runs still gets its file, an empty one.
    for (int computer = 0; computer < size.computers; ++computer) {
        if (!WriteFile(QDir(folder).filePath(QStringLiteral("klas-%1").arg(computer + 1)),
                       results[computer]))
            return false;
    }
    return WriteFile(QDir(folder).filePath(QLatin1String(ProtocolFileName)), protocol);
}
