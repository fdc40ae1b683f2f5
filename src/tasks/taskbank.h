#pragma once
// The nine task generators. Each fills TaskContent for its task (never
// Instruction or DisplayOrder), draws the group's picture when it is the
// group's first task, and sets TestRun.Stage to the stage of the next task of
// its group, 0 after the group's last task. Draws come from the process's one
// random source in a fixed order, so a pinned seed gives the same run.
#include <QStringList>
#include <cstdint>

// OptionPoints[1..count] := value; a count of 0 changes nothing.
void FillOptionPoints(int count, std::int8_t value);

// A task answered by a number: `expected` within `tolerance` earns `points`.
// ForfeitPoints is the caller's: some tasks keep the one set before them.
void SetNumberAnswer(double expected, double tolerance, std::int8_t points);

// A task answered by one option of `options` (options 1..n): option `right`
// alone earns the task's 2 points; any other forfeits `forfeit`.
void SetOneRightOption(const QStringList& options, int right, std::int8_t forfeit, bool keepOrder);

// Group 1, vector addition: stages 0, 3, 5.
void MakeTriangleRuleTask();
void MakeParallelogramRuleTask();
void MakeSumModulusTask();

// Group 2, multiplication by a number: stages 0, 3.
void MakeProductChoiceTask();
void MakeProductModulusTask();

// Group 3, projections on the coordinate axes: stages 0, 3, 5, 7.
void MakeProjectionTask();
void MakeModulusTask();
void MakeScaledProjectionTask();
void MakeSumProjectionTask();
