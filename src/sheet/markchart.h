#pragma once
// The bar chart of a class's marks 0..10 as inline SVG.
#include "sheet/markstatistics.h"

#include <QString>

QString MarkChartSvg(const MarkStatistics& statistics);
