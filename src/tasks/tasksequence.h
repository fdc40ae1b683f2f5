#pragma once
// The fixed chain of tasks: every group's generators in the order a run meets
// them. NextTask runs the row of the group and stage the run is at; each
// generator sets TestRun.Stage to the stage of the next row of its group, 0
// after its group's last row.
#include "tasks/taskbank.h"

struct TaskStep {
    int group;
    int stage;
    void (*make)();
};

inline constexpr TaskStep TaskSequence[] = {
    {1, 0, MakeTriangleRuleTask},  {1, 3, MakeParallelogramRuleTask}, {1, 5, MakeSumModulusTask},
    {2, 0, MakeProductChoiceTask}, {2, 3, MakeProductModulusTask},    {3, 0, MakeProjectionTask},
    {3, 3, MakeModulusTask},       {3, 5, MakeScaledProjectionTask},  {3, 7, MakeSumProjectionTask},
};
