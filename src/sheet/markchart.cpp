/*
 * Builds the chart as one string: the frame, a baseline, then a group for each mark with its bar,
 * count and label. Bar heights are scaled to the most frequent mark. In SVG y grows downwards, so
 * a bar starts at the baseline minus its height.
 */
#include "sheet/markchart.h"

#include "sheet/sheettexts.h"

#include <algorithm>

namespace {
constexpr int BarWidth = 26;
constexpr int BarGap = 8;
constexpr int BarsHeight = 100; // the tallest bar
constexpr int Margin = 18;      // above for the counts, below for the marks
// With marks 0 to 10 this is 11 * 34 + 8 = 382, one gap more than there are bars.
constexpr int ChartWidth = (HighestMark + 1) * (BarWidth + BarGap) + BarGap;
constexpr int ChartHeight = BarsHeight + 2 * Margin;
} // namespace

QString MarkChartSvg(const MarkStatistics& statistics) {
    // At least 1, so that a class without marks does not divide by zero below.
    const int most = std::max(
        1, *std::max_element(statistics.pupilsWithMark.begin(), statistics.pupilsWithMark.end()));
    QString svg = QStringLiteral("<svg class=\"chart\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 "
                                 "%2\" role=\"img\" aria-label=\"%3\">\n")
                      .arg(ChartWidth)
                      .arg(ChartHeight)
                      .arg(SheetTexts::Distribution());
    const int baseline = Margin + BarsHeight;
    svg += QStringLiteral("<line x1=\"0\" y1=\"%1\" x2=\"%2\" y2=\"%1\" stroke=\"#444\"/>\n")
               .arg(baseline)
               .arg(ChartWidth);
    for (int mark = 0; mark <= HighestMark; ++mark) {
        const int count = statistics.pupilsWithMark[mark];
        // Multiplied before the whole-number division, which rounds down: 1 pupil against a most
        // of 3 gives 33, and 3 give the full 100.
        const int height = count * BarsHeight / most;
        const int left = BarGap + mark * (BarWidth + BarGap);
        const int centre = left + BarWidth / 2;
        svg +=
            QStringLiteral("<g class=\"bar\" data-mark=\"%1\" data-count=\"%2\"><title>%3</title>")
                .arg(mark)
                .arg(count)
                .arg(SheetTexts::MarkBar(mark, count));
        // A mark nobody got has no bar or count, but keeps its place and its label below the line.
        if (count > 0) {
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                  "fill=\"#3f6fb5\"/>")
                       .arg(left)
                       .arg(baseline - height)
                       .arg(BarWidth)
                       .arg(height);
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>")
                       .arg(centre)
                       .arg(baseline - height - 4)
                       .arg(count);
        }
        svg += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text></g>\n")
                   .arg(centre)
                   .arg(baseline + Margin - 4)
                   .arg(mark);
    }
    svg += QStringLiteral("</svg>");
    return svg;
}
