#include "testrun/showtask.h"

#include "testrun/ports.h"
#include "testrun/shuffleorder.h"
#include "testrun/testrun.h"

#include <algorithm>

void ClearAnswerArea() {
    TestScreenView().clearAnswerWidgets();
}

void ShowTask() {
    // Numeric tasks are shuffled as well: the draws of a run stay the same
    // whatever kind of task comes next, though the order is never shown.
    if (!TaskContent.KeepOrder) {
        const auto count =
            static_cast<std::uint8_t>(std::min<int>(TaskContent.OptionCount, MaxOptions));
        ShuffleOrder(count, TaskContent.DisplayOrder);
    }
    TestScreenView().showTaskWidgets();
    TaskContent.KeepOrder = false;
}
