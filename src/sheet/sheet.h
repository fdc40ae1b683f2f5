#pragma once
// The sheet as its pages show it, every cell finished: each class with its
// pupils in list order, each of its lessons (newest first) with its figures,
// pupils' rows and tasks, and the grid of all its lessons month by month;
// the pupils found in no class list; every pupil's protocol blocks. Built
// from SheetInputs; the HTML and CSV writers only format it.
#include "sheet/markstatistics.h"
#include "sheet/sheetinputs.h"

#include <optional>

struct ProtocolRef {
    int source = 0;   // index into SheetInputs::protocols
    int block = 0;    // index into that source's blocks
    QDateTime moment; // of its summary; invalid for a block cut short before it
};

// One run as a pupil's row shows it.
struct RunCell {
    QDateTime moment;
    QDate day; // of the moment, looked up once
    QString computer;
    int score = 0;
    int secondsUsed = 0;
    std::optional<int> mark; // none: the run was left unfinished
    bool counts = false;     // the try whose mark the lesson takes
    // A finished run whose block is in no "Protokol" read; and the computer
    // its block names, when that is not the name of the file it came from.
    bool noBlock = false;
    QString blockComputer;
};

// A day on which the pupil finished the test more than once.
struct RepeatedTries {
    QDate day;
    int tries = 0;
};

// A pupil's rows in a lesson; for the pupils in no class list, all his rows.
struct PupilLessonRow {
    int number = 0; // in the list, from 1
    QString name;
    QString rowId;
    int protocols = 0;   // the anchor of his protocols on his class's page; 0: none
    QList<RunCell> runs; // oldest first; none: he has no result
    QList<RepeatedTries> repeated;
};

// A task by its place in the run (group and task block, 1.1 … 3.4) and its
// kind, as the class answered it in their last runs of the lesson.
struct TaskRow {
    int group = 0;
    int place = 0;
    std::optional<int>
        step;        // the task bank's row of TaskSequence; none: a question it does not ask
    QString wording; // of such a question, numbers taken out
    int points = 0;
    int outOf = 0;
    int answered = 0; // runs that reached it
    int percent = 0;  // of the points it could give
};

struct LessonSheet {
    QDate from, to;            // invalid: the class has no run at all
    QString id;                // its anchor on the class's lessons' page
    int listed = 0;            // pupils on the list
    MarkStatistics statistics; // each tested pupil's last mark of the lesson
    QList<PupilLessonRow> rows;
    QList<TaskRow> tasks;

    bool oneDay() const { return from == to; }
};

struct GridCell {
    enum class Kind { Missed, Unfinished, Marked };
    Kind kind = Kind::Missed;
    int mark = 0;
    int tries = 0; // finished that day
};

struct GridDay {
    QDate day;
    QString lessonId;
    int tested = 0;
    std::optional<double> mean;
};

struct GridMonth {
    QDate first; // the month's first day
    QList<GridDay> days;
    QList<QList<GridCell>> cells; // each pupil's, a cell a day
};

struct GridPupil {
    QString name;
    std::optional<int> last, best;
};

struct LessonGrid {
    QList<GridPupil> pupils;
    QList<GridMonth> months; // oldest first
};

struct PupilRow {
    QString name; // the class list's line, or the name part of the pupil line
    QString className;
    QString pupilLine;   // as the results name him
    QList<RunCell> runs; // all of them, oldest first
    QList<ProtocolRef> protocols;
    int anchor = 0; // of his protocols' section, 0 when he has none
};

struct ClassSheet {
    QString className;
    QStringList files;          // the class list files it was read from
    int page = 0;               // number of its protocols' and lessons' pages
    QList<PupilRow> pupils;     // in the list's order
    LessonSheet shown;          // the latest lesson, or the days chosen
    QList<LessonSheet> lessons; // every day, newest first
    LessonGrid grid;
};

struct Sheet {
    QList<ClassSheet> classes;
    QList<PupilRow> unlisted; // results of pupils in no class list
    QList<PupilLessonRow> unlistedRows;
    bool period = false; // the days were chosen
    // What was read, for the header and the annexes.
    QStringList folders;
    qsizetype resultsFiles = 0, runs = 0, copiedRuns = 0, copiedBlocks = 0;
    QList<NotReadItem> notRead;
    QStringList otherFiles; // plain files that hold no results
};

// The days the teacher chose; none: every day is a lesson of its own.
struct SheetPeriod {
    std::optional<QDate> from, to;
};

Sheet BuildSheet(const SheetInputs& inputs, const SheetPeriod& period = {});

// "Пятроў Пётр (9a)" into the name and the class, for pupils in no class list.
std::pair<QString, QString> SplitPupilLine(const QString& pupilLine);
