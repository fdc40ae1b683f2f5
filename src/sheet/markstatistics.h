#pragma once
// The figures of one class: how many pupils were tested, their mean and
// median mark and how many got each mark.
#include <QList>
#include <array>

inline constexpr int HighestMark = 10;

struct MarkStatistics {
    int tested = 0;
    double mean = 0;
    double median = 0;
    std::array<int, HighestMark + 1> pupilsWithMark{};
};

// One mark per pupil; marks outside 0..10 are not counted.
MarkStatistics StatisticsOfMarks(QList<int> marks);
