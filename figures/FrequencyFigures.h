#pragma once
// The Frequency Analyzer's figures: how often each number was drawn in the newest rows of a
// standard period, and the chart's scale, ticks and bars. Built from the stores only.
//
// Invariants of a result:
//   - counts[1..47] add up to 6 x the period's draws (0 when the period is not 1..5);
//   - highest >= 1 and highest >= every count; lowest = the least count, lowest <= highest;
//   - scale >= 1 (pixels per count); labelStep = trunc(16 / scale) + 1 >= 1;
//   - ticks ascend, offsets k x scale for k = 1, 2, ... below 335, value = lowest + k;
//   - every bar is shown; top = 355 - (count - lowest) x scale, the stub for the lowest count,
//     which alone has no guide.
#include <vector>

#include "figures/ChartFigures.h"
#include "history/DrawHistory.h"

namespace figures {

struct FrequencyFigures {
    int period = 0;
    NumberCounts counts{};
    int highest = 1;
    int lowest = 0;
    int scale = 1;
    int labelStep = 1;
    std::vector<ScaleTick> ticks;
    NumberBars bars{};
};

// The figures of `timePeriod` (1..5; any other value counts no rows).
FrequencyFigures FrequencyAnalyzerFigures(const history::DrawHistory& history, int timePeriod);

}  // namespace figures
