#pragma once
// The table the count reports share (frequency and chart): each number's count, what a
// fair draw gives over the same draws, the deviation and the bar the chart draws.
#include "analyses/figures/ChartFigures.h"
#include "reports/Report.h"

namespace reports {

Table CountsTable(const figures::NumberCounts& counts, const figures::NumberBars& bars, int draws);

}  // namespace reports
