#pragma once
// The figures a benchmark prints of its samples: the median (the upper one
// of an even count) and the worst; 0 of no samples.
#include <algorithm>
#include <vector>

inline double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? 0 : samples[samples.size() / 2];
}

inline double Worst(const std::vector<double>& samples) {
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}
