#include "figures/FrequencyFigures.h"

#include <algorithm>

namespace figures {
namespace {

constexpr int kTickWalkEnd = 350;  // the walk goes on while k x scale is below this
constexpr int kHighestTick = 335;  // ticks at or above this offset are not drawn

}  // namespace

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
    const WholeScale scale = WholeScaleOf(kBarSpan, extremes.Spread());
    f.scale = scale.scale;
    f.labelStep = scale.labelStep;

    for (int k = 1; k * f.scale < kTickWalkEnd; ++k) {
        const int offset = k * f.scale;
        if (offset >= kHighestTick)
            continue;
        const int value = f.lowest + k;
        f.ticks.push_back({offset, value, value % f.labelStep == 0});
    }

    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const int excess = f.counts[n] - f.lowest;
        f.bars[n] = BarOfHeight(excess * f.scale, excess != 0);
    }
    return f;
}

}  // namespace figures
