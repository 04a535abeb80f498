#include "figures/FrequencyFigures.h"

namespace figures {

FrequencyFigures FrequencyAnalyzerFigures(const history::DrawHistory& history, int timePeriod) {
    FrequencyFigures f;
    f.period = timePeriod;
    for (const history::Draw& draw : history::PeriodRows(history, timePeriod))
        for (int n : draw)
            ++f.counts[n];

    const CountExtremes extremes = ExtremesOf(f.counts);
    f.highest = extremes.highest;
    f.lowest = extremes.lowest;

    // A period's counts are never all equal (6 x its length is no multiple of 47); a zero
    // spread would be taken as 1.
    f.scale = WholeScaleOf(kBarSpan, extremes.Spread());
    ScaleCountChart(f, {f.scale, 1}, kHighestTick, ScaleTicks::Every);
    return f;
}

}  // namespace figures
