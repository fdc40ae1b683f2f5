#pragma once
// A class's lessons made into the cells its pages show: each day's figures,
// pupils' rows and tasks, the lesson shown first, and the grid of them all.
#include "sheet/sheet.h"

// A pupil's run, with what the class's figures need of it beside its row.
struct PupilRun {
    RunCell cell;
    std::optional<ProtocolRef> block;
    qsizetype order = 0; // reading order, to keep runs of one minute in sequence
};

// `runs` holds each pupil's runs, oldest first, in the order of the class's pupils.
void BuildLessons(ClassSheet& sheetClass, const QList<QList<PupilRun>>& runs,
                  const SheetInputs& inputs, const SheetPeriod& period);

// Every run of each pupil in no class list, as his rows.
QList<PupilLessonRow> AllRunsRows(const QList<PupilRow>& pupils);
