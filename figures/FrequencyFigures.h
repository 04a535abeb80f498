#pragma once
// The Frequency Analyzer's figures: how often each number was drawn in the newest rows of a
// standard period, and the chart's scale, ticks and bars. Built from the stores only.
//
// Invariants of a result, beside those of every count chart (ChartFigures.h):
//   - counts[1..47] add up to 6 x the period's draws (0 when the period is not 1..5);
//   - scale >= 1, a whole number of pixels per count; labelStep = trunc(16 / scale) + 1;
//   - ticks at k x scale below 335, every value's, labelled or short;
//   - every bar is shown.
#include "figures/ChartFigures.h"
#include "history/DrawHistory.h"

namespace figures {

struct FrequencyFigures : CountChartFigures {
    int period = 0;
    int scale = 1;
};

// The figures of `timePeriod` (1..5; any other value counts no rows).
FrequencyFigures FrequencyAnalyzerFigures(const history::DrawHistory& history, int timePeriod);

}  // namespace figures
