// NextTask: the task bank's generator for the group and stage, then the task on screen.
#include "tasks/tasksequence.h"
#include "testrun/instructions.h"
#include "testrun/showtask.h"
#include "testrun/testrun.h"

#include <algorithm>

namespace {
void RunGenerator(int group, int stage) {
    for (const TaskStep& step : TaskSequence) {
        if (step.group == group && step.stage == stage) {
            step.make();
            return;
        }
    }
}
} // namespace

void NextTask() {
    const int position = std::clamp(TestRun.GroupNumber, 1, GroupCount);
    RunGenerator(TestRun.GroupPlan[position], TestRun.Stage);
    // A numeric task leaves the count of the choice task before it; the order
    // is reset over that count all the same.
    const int count = std::min<int>(TaskContent.OptionCount, MaxOptions);
    for (int i = 1; i <= count; ++i)
        TaskContent.DisplayOrder[i] = static_cast<std::uint8_t>(i);
    if (const auto instruction = InstructionFor(TaskContent.Kind))
        TaskContent.Instruction = *instruction;
    UpdateIndicators();
    ClearAnswerArea();
    ShowTask();
}
