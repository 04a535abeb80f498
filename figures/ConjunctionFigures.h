#pragma once
// The Conjunction Analyzer's figures: in the draws of a standard period that hold the tested
// number, how often every other number was drawn with it, and the chart's scale, labels and
// bars. Built from the stores only.
//
// Invariants of a result, beside those of every count chart (ChartFigures.h):
//   - drawn = how many of the period's draws hold the tested number; counts[tested] = 0 and
//     every other count is 0..drawn;
//   - highest and lowest are the extremes of the 46 other counts;
//   - scale = trunc(317 / (highest - lowest)) >= 1, with a spread of 0 (all 46 counts equal)
//     taken as 1, so scale is then 317; labelStep = trunc(16 / scale) + 1;
//   - ticks are the labelled values only, at j x scale below 340;
//   - the tested number's bar is not shown.
#include "figures/ChartFigures.h"
#include "history/DrawHistory.h"

namespace figures {

struct ConjunctionFigures : CountChartFigures {
    int tested = 0;
    int period = 0;
    int drawn = 0;
    int scale = 1;
};

// The figures of `testedNumber` (1..47) over `timePeriod` (1..5; any other value counts no
// rows).
ConjunctionFigures ConjunctionAnalyzerFigures(const history::DrawHistory& history, int testedNumber,
                                              int timePeriod);

}  // namespace figures
