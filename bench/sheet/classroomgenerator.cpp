#include "classroomgenerator.h"

#include "platform/cp1251.h"
#include "platform/filenames.h"
#include "platform/machinepin.h"
#include "registration/classlist.h"
#include "tasks/tasksequence.h"
#include "testrun/mark.h"
#include "testrun/protocolfile.h"
#include "testrun/resultsline.h"
#include "testrun/testrun.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>

namespace {

const QStringList Surnames{"Іваноў",  "Пятроў",    "Сідарава",  "Шульга",  "Бабровіч", "Коваль",
                           "Мароз",   "Лукашэвіч", "Каваленка", "Жук",     "Верабей",  "Новік",
                           "Гурская", "Дубовік",   "Шпак",      "Ясюкевіч"};
const QStringList Names{"Іван",   "Пётр",   "Ганна",  "Алеся", "Яна",      "Мікола",
                        "Андрэй", "Вольга", "Сяргей", "Марыя", "Дзмітрый", "Кацярына"};
const QStringList ClassNames{"9a",  "9b", "9v", "9g", "10a", "10b", "10v", "11a",
                             "11b", "8a", "8b", "7a", "7b",  "6a",  "6b",  "5a"};

constexpr qint64 MinutesOfLessons = 360;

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

// A task of the program's own bank with a right and a wrong answer.
struct BankTask {
    int group = 0;
    QString question;
    QStringList right, wrong; // answer lines
    int points = 0;
};

QStringList RightLines(const TaskContentRecord& task) {
    if (task.Kind == akNumber)
        return {QString::number(task.ExpectedValue, 'f', task.Tolerance < 0.01 ? 0 : 1)
                    .replace(u'.', u',')};
    QStringList lines;
    for (int option = 1; option <= task.OptionCount; ++option) {
        if (task.OptionPoints[option] > 0)
            lines.append(task.OptionText[option]);
    }
    return lines;
}

QStringList WrongLines(const TaskContentRecord& task) {
    if (task.Kind == akNumber)
        return {QString::number(task.ExpectedValue + 7, 'f', 0)};
    for (int option = 1; option <= task.OptionCount; ++option) {
        if (task.OptionPoints[option] <= 0)
            return {task.OptionText[option]};
    }
    return {};
}

// The tasks a year asks, drawn once from the task bank with a pinned seed:
// for each row of the chain, the questions of many runs.
const QList<QList<BankTask>>& BankTasks() {
    static const QList<QList<BankTask>> pool = [] {
        // The pictures the generators draw are not looked at here.
        QLoggingCategory::setFilterRules(QStringLiteral("vornaly.pictures.warning=false"));
        PinnedMachine pin(MachinePin{.randomSeed = 7});
        const TestRunRecord savedRun = TestRun;
        QList<QList<BankTask>> tasks(qsizetype(std::size(TaskSequence)));
        for (int round = 0; round < 48; ++round) {
            for (qsizetype step = 0; step < tasks.size(); ++step) {
                if (TaskSequence[step].stage == 0) {
                    TestRun = TestRunRecord{};
                    TestRun.GroupNumber = TaskSequence[step].group;
                }
                TestRun.Stage = TaskSequence[step].stage;
                TaskSequence[step].make();
                tasks[step].append(BankTask{TaskSequence[step].group, TaskContent.Question,
                                            RightLines(TaskContent), WrongLines(TaskContent),
                                            TaskContent.TaskPoints});
            }
        }
        TestRun = savedRun;
        return tasks;
    }();
    return pool;
}

// The task lines of a protocol as a real run leaves them; `right` or nothing earned.
QStringList TaskLines(QRandomGenerator& random, qsizetype step, bool right) {
    const QList<BankTask>& drawn = BankTasks()[step];
    const BankTask& task = drawn[random.bounded(int(drawn.size()))];
    return QStringList{QStringLiteral("Заданне %1").arg(task.group), task.question,
                       QStringLiteral("Адказ")} +
           (right ? task.right : task.wrong) +
           QStringList{
               QStringLiteral("Бал: %1 з %2").arg(right ? task.points : 0).arg(task.points)};
}

} // namespace

bool WriteClassroom(const QString& folder, const ClassroomSize& size, unsigned seed) {
    QRandomGenerator random(seed);
    if (!QDir().mkpath(folder))
        return false;
    QStringList pupilLines; // the pupils who sit the test
    for (int c = 0; c < size.classes; ++c) {
        const QString fileName = ClassNames[c % ClassNames.size()] +
                                 (c >= ClassNames.size() ? QString::number(c) : QString()) +
                                 ClassListEnding;
        QStringList names;
        for (int p = 0; p < size.pupilsPerClass; ++p) {
            names.append(Surnames[random.bounded(Surnames.size())] + u' ' +
                         Names[random.bounded(Names.size())] + u' ' + QString::number(p + 1));
            if (random.generateDouble() >= size.absentShare)
                pupilLines.append(
                    MakePupilLine(EntryText(p + 1, names.last()), ChosenFileText(fileName)));
        }
        if (!WriteFile(QDir(folder).filePath(fileName), Lines(names)))
            return false;
    }
    if (pupilLines.isEmpty())
        return true;
    QList<QByteArray> results(size.computers);
    QByteArray protocol;
    protocol.reserve(size.protocolBytes + 4096);
    const QDateTime start(QDate(2025, 9, 1), QTime(8, 0));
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
        if (protocol.size() < size.protocolBytes) {
            QStringList block;
            for (qsizetype step = 0; step < qsizetype(std::size(TaskSequence)); ++step) {
                const int group = TaskSequence[step].group;
                if (group == 1)
                    block.append(run.pupilLine); // before each task of the first group
                // A task that earns nothing ends its group.
                const bool right = random.bounded(4) != 0;
                block.append(TaskLines(random, step, right));
                while (!right && step + 1 < qsizetype(std::size(TaskSequence)) &&
                       TaskSequence[step + 1].group == group)
                    ++step;
            }
            block.append(SummaryLine(run, computerName));
            block.append(QStringLiteral(" "));
            protocol += Lines(ProtocolBlock(block));
        }
    }
    for (int computer = 0; computer < size.computers; ++computer) {
        if (!WriteFile(QDir(folder).filePath(QStringLiteral("klas-%1").arg(computer + 1)),
                       results[computer]))
            return false;
    }
    return WriteFile(QDir(folder).filePath(QLatin1String(ProtocolFileName)), protocol);
}
