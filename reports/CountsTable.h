#pragma once
// The table the count reports share (frequency and chart): each number's count, what a
// fair draw gives over the same draws, the deviation and the bar the chart draws; and the
// sentence that closes those reports.
#include "figures/ChartFigures.h"
#include "reports/Report.h"

namespace reports {

Table CountsTable(const figures::NumberCounts& counts, const figures::NumberBars& bars, int draws);

// The closing sentence of a count report: the spread of the counts in plain words, then
// `test` (the counts test) in figures.
std::string CountsConclusion(const figures::NumberCounts& counts, int draws,
                             const TestResult& test);

// What every count report ends with, set into `report`: the counts table, the counts test
// and the closing sentence, over `draws` draws.
void SetCountsFindings(Report& report, const figures::NumberCounts& counts,
                       const figures::NumberBars& bars, int draws);

}  // namespace reports
