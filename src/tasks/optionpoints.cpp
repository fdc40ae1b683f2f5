/*
 * Gives options 1 to count the same points, cutting the count off at MaxOptions.
 */
#include "tasks/taskbank.h"
#include "testrun/testrun.h"

#include <algorithm>

void FillOptionPoints(int count, std::int8_t value) {
    const int last = std::min(count, MaxOptions);
    for (int option = 1; option <= last; ++option)
        TaskContent.OptionPoints[option] = value;
}
