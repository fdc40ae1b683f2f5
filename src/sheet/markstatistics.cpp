/*
 * Drops marks out of range from its own copy of the list, counts the rest by mark, then sorts them
 * for the median.
 */
#include "sheet/markstatistics.h"

#include <algorithm>
#include <numeric>

MarkStatistics StatisticsOfMarks(QList<int> marks) {
    marks.removeIf([](int mark) { return mark < 0 || mark > HighestMark; });
    MarkStatistics statistics;
    statistics.tested = int(marks.size());
    // Without marks the mean would divide by zero.
    if (marks.isEmpty())
        return statistics;
    for (const int mark : std::as_const(marks))
        ++statistics.pupilsWithMark[mark];
    std::sort(marks.begin(), marks.end());
    statistics.mean = double(std::accumulate(marks.begin(), marks.end(), 0)) / double(marks.size());
    const qsizetype middle = marks.size() / 2;
    // Marks 4, 7, 8, 9 give 7.5.
    statistics.median =
        marks.size() % 2 == 1 ? marks[middle] : (marks[middle - 1] + marks[middle]) / 2.0;
    return statistics;
}
