#pragma once
// The task chain as tests read it: the rows of TaskSequence, where each row's
// group goes on after it, and which row is on screen. Tests take the chain
// from here instead of spelling it out again.
#include <QList>
#include <iterator>

#include "tasks/tasksequence.h"
#include "testrun/testrun.h"

inline constexpr int TaskRows = static_cast<int>(std::size(TaskSequence));

// The stage the generator of `row` sets next: the next row's, 0 after the
// last row of its group.
inline int StageAfterRow(int row) {
    const bool more = row + 1 < TaskRows && TaskSequence[row + 1].group == TaskSequence[row].group;
    return more ? TaskSequence[row + 1].stage : 0;
}

// The group of every row: the groups a run of full points goes through, one
// entry a task.
inline QList<int> GroupOfEachRow() {
    QList<int> groups;
    for (const TaskStep& step : TaskSequence)
        groups << step.group;
    return groups;
}

// The row of the task on screen, told by the stage its generator set next;
// -1 when no row's generator leaves the run where it is.
inline int RowOnScreen() {
    if (TestRun.GroupNumber < 1 || TestRun.GroupNumber > GroupCount)
        return -1;
    const int group = TestRun.GroupPlan[TestRun.GroupNumber];
    for (int row = 0; row < TaskRows; ++row)
        if (TaskSequence[row].group == group && StageAfterRow(row) == TestRun.Stage)
            return row;
    return -1;
}

// The stage of the task on screen; -1 as RowOnScreen.
inline int StageOnScreen() {
    const int row = RowOnScreen();
    return row < 0 ? -1 : TaskSequence[row].stage;
}
