#pragma once
// The run's side of the answer area: what NextTask asks of it for every task.
// The widgets themselves are the test screen's; these work without one too.

// Hides and resets the answer widgets of the test screen.
void ClearAnswerArea();
// Shuffles DisplayOrder unless KeepOrder is set, has the test screen show the
// task, then clears KeepOrder: it holds for one showing only.
void ShowTask();
