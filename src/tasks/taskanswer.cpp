/*
 * Writes the expected answer and its points into TaskContent, for a typed number or for one right
 * option among several numbered from 1.
 */
#include "tasks/taskbank.h"
#include "testrun/testrun.h"

void SetNumberAnswer(double expected, double tolerance, std::int8_t points) {
    TaskContent.ExpectedValue = expected;
    TaskContent.Tolerance = tolerance;
    TaskContent.TaskPoints = points;
    TaskContent.Kind = akNumber;
}

void SetOneRightOption(const QStringList& options, int right, std::int8_t forfeit, bool keepOrder) {
    const int count = static_cast<int>(options.size());
    for (int option = 1; option <= count; ++option)
        TaskContent.OptionText[option] = options[option - 1];
    TaskContent.OptionCount = static_cast<std::uint8_t>(count);
    TaskContent.TaskPoints = 2;
    TaskContent.ForfeitPoints = forfeit;
    // Zeroes the points of all the options, so the right one's 2 must be set afterwards.
    FillOptionPoints(count, 0);
    TaskContent.OptionPoints[right] = 2;
    TaskContent.KeepOrder = keepOrder;
    TaskContent.Kind = akOne;
}
