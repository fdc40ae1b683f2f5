#pragma once
// The sheet as it is shown: the classes with their pupils in list order,
// each class's lessons (newest first) with their figures and tasks, each
// pupil's runs and protocols, the pupils found in no class list, and what
// could not be read. Built from SheetInputs, rendered by the writers.
#include "sheet/markstatistics.h"
#include "sheet/sheetinputs.h"

#include <optional>

struct ProtocolRef {
    int source = 0;   // index into SheetInputs::protocols
    int block = 0;    // index into that source's blocks
    QDateTime moment; // of its summary; invalid for a block cut short before it
};

// One row of a pupil: a finished run or a run left unfinished.
struct SheetRun {
    int run = -1;  // index into SheetInputs::runs
    int left = -1; // index into SheetInputs::leftRuns
    QDateTime moment;
    QDate day; // of the moment, looked up once
    // A finished run whose block is in no "Protokol" read; and the computer
    // its block names, when that is not the name of the file it came from.
    bool noBlock = false;
    QString blockComputer;
    std::optional<ProtocolRef> block;

    bool finished() const { return run >= 0; }
};

// A lesson: the runs of one day, or of the days chosen.
struct Lesson {
    QDate from, to;
    bool holds(QDate date) const { return date >= from && date <= to; }
};

// A task of a group as the class answered it: the points earned of the
// points it could give, over the pupils' last runs of the lesson.
struct TaskShare {
    int group = 0;
    QString wording;
    int points = 0;
    int outOf = 0;
    int answered = 0; // runs that reached it
};

struct LessonFigures {
    Lesson lesson;
    MarkStatistics statistics; // each tested pupil's last mark of the lesson
    QList<TaskShare> tasks;
};

struct PupilRow {
    QString name; // the class list's line, or the name part of the pupil line
    QString className;
    QString pupilLine;    // as the results name him
    QList<SheetRun> runs; // oldest first
    QList<ProtocolRef> protocols;
    int anchor = 0; // number of his protocol section, 0 when he has none

    bool isAbsent() const { return runs.isEmpty(); }
};

struct ClassSheet {
    QString className;
    QStringList files;            // the class list files it was read from
    QList<PupilRow> pupils;       // in the list's order
    QList<LessonFigures> lessons; // newest first
    int page = 0;                 // number of its protocols' page
};

struct Sheet {
    QList<ClassSheet> classes;
    QList<PupilRow> unlisted;     // results of pupils in no class list
    std::optional<Lesson> period; // the days chosen, when they were
};

// The days the teacher chose; none: every day is a lesson of its own.
struct SheetPeriod {
    std::optional<QDate> from, to;
};

// The pupil's rows in a lesson.
QList<const SheetRun*> RunsIn(const PupilRow& pupil, const Lesson& lesson);
// The mark of the pupil's last finished run (in the lesson) and his best
// mark; -1 when he has none.
int LastMark(const PupilRow& pupil, const SheetInputs& inputs);
int LastMarkIn(const PupilRow& pupil, const Lesson& lesson, const SheetInputs& inputs);
int BestMark(const PupilRow& pupil, const SheetInputs& inputs);

Sheet BuildSheet(const SheetInputs& inputs, const SheetPeriod& period = {});

// "Пятроў Пётр (9a)" into the name and the class, for pupils in no class list.
std::pair<QString, QString> SplitPupilLine(const QString& pupilLine);
