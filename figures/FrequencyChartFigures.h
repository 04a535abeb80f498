#pragma once
// The Frequency Chart's figures: how often each number was drawn from the first draw up to
// and including a chosen draw of the archive, the chart's fractional factor, the tick walk
// and the bars. Built from the stores only.
//
// Invariants of a result, beside those of every count chart (ChartFigures.h):
//   - endIndex is the chosen DrawIndex, held to 0..TotalDraws - 1; counts[1..47] add up to
//     6 x (endIndex + 1);
//   - factor = 331 / (highest - lowest), at least 0.1 (a spread of 0 is taken as 1);
//     labelStep = trunc(16 / factor) + 1;
//   - ticks at trunc(k x factor) below 335, every value's, labelled or short;
//   - every bar is shown; a bar has a guide whenever its count is not the lowest, even when
//     its height truncates to 0.
//   The products are evaluated exactly (the factor as a fraction), so a value that lands on
//   a whole pixel is never moved by rounding and the tick of the highest count stands on the
//   highest bar's top.
#include <cstdint>

#include "figures/ChartFigures.h"
#include "history/DrawHistory.h"

namespace figures {

struct FrequencyChartFigures : CountChartFigures {
    int endIndex = 0;
    double factor = 0.1;
    // The factor exactly, factorNum / factorDen (331 / spread, or 1 / 10 at the least factor).
    std::int64_t factorNum = 1;
    std::int64_t factorDen = 10;
};

// The figures from DrawIndex 0 to `drawCursor` (held to the draws the archive has).
FrequencyChartFigures ArchiveFrequencyFigures(const history::DrawHistory& history, int drawCursor);

}  // namespace figures
