#pragma once
// The Conjunction Analyzer's figures: in the draws of a standard period that hold the tested
// number, how often every other number was drawn with it, and the chart's scale, labels and
// bars. Built from the stores only.
//
// Invariants of a result:
//   - drawn = how many of the period's draws hold the tested number; counts[tested] = 0 and
//     every other count is 0..drawn;
//   - highest >= 1 and lowest are the extremes of the 46 other counts (highest never below 1);
//   - scale = trunc(317 / (highest - lowest)) >= 1, with a spread of 0 (all 46 counts equal)
//     taken as 1, so scale is then 317; step = trunc(16 / scale) + 1 >= 1;
//   - ticks are the labelled values lowest + j with offset j x scale below 340, ascending;
//   - the tested number's bar is not shown; every other bar's top is
//     355 - (count - lowest) x scale (the stub at the lowest count, which has no guide).
#include <vector>

#include "figures/ChartFigures.h"
#include "history/DrawHistory.h"

namespace figures {

struct ConjunctionFigures {
    int tested = 0;
    int period = 0;
    NumberCounts counts{};
    int drawn = 0;
    int highest = 1;
    int lowest = 0;
    int scale = 1;
    int step = 1;
    std::vector<ScaleTick> ticks;
    NumberBars bars{};
};

// The figures of `testedNumber` (1..47) over `timePeriod` (1..5; any other value counts no
// rows).
ConjunctionFigures ConjunctionAnalyzerFigures(const history::DrawHistory& history, int testedNumber,
                                              int timePeriod);

}  // namespace figures
