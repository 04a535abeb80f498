/*
 * Tallies the archive's draws up to the chosen one, then turns the spread of the counts into a
 * fractional scale for ticks and bars.
 */
#include "figures/FrequencyChartFigures.h"

#include <algorithm>
#include <cstdint>

namespace figures {
namespace {

constexpr CountScale kLeastFactor{1, 10};  // pixels per count, at least
// 331 / 3310 is exactly 1 / 10, so the factor meets its floor without a jump.
constexpr int kLeastFactorSpread = 3310;   // spreads above this get the least factor

}  // namespace

FrequencyChartFigures ArchiveFrequencyFigures(const history::DrawHistory& history, int drawCursor) {
    FrequencyChartFigures f;
    const int held = static_cast<int>(history.DrawArchive.size());
    // The inner max keeps clamp's upper bound from falling below 0 when the archive is empty.
    f.endIndex = std::clamp(drawCursor, 0, std::max(held - 1, 0));
    // With no draws endIndex is still 0, so d < held is what stops a read of draw 0.
    for (int d = 0; d <= f.endIndex && d < held; ++d)
        for (int n : history.DrawArchive[d])
            ++f.counts[n];

    const CountExtremes extremes = ExtremesOf(f.counts);
    f.highest = extremes.highest;
    f.lowest = extremes.lowest;

    const int spread = extremes.Spread();
    const CountScale factor =
        spread > kLeastFactorSpread ? kLeastFactor : CountScale{kBarSpan, spread};
    f.factorNum = factor.pixels;
    f.factorDen = factor.counts;
    f.factor = static_cast<double>(factor.pixels) / static_cast<double>(factor.counts);
    ScaleCountChart(f, factor, kHighestTick, ScaleTicks::Every);
    return f;
}

}  // namespace figures
