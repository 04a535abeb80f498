#include "figures/FrequencyChartFigures.h"

#include <algorithm>
#include <cstdint>

namespace figures {
namespace {

constexpr double kLeastFactor = 0.1;      // pixels per count, at least
constexpr int kLeastFactorSpread = 3310;  // spreads above this get the least factor
constexpr std::int64_t kTickWalkEnd = 350;
constexpr int kHighestTick = 335;

}  // namespace

FrequencyChartFigures ArchiveFrequencyFigures(const history::DrawHistory& history, int drawCursor) {
    FrequencyChartFigures f;
    const int held = static_cast<int>(history.DrawArchive.size());
    f.endIndex = std::clamp(drawCursor, 0, std::max(held - 1, 0));
    for (int d = 0; d <= f.endIndex && d < held; ++d)
        for (int n : history.DrawArchive[d])
            ++f.counts[n];

    const CountExtremes extremes = ExtremesOf(f.counts);
    f.highest = extremes.highest;
    f.lowest = extremes.lowest;

    const int spread = extremes.Spread();
    const bool leastFactor = spread > kLeastFactorSpread;
    f.factor = leastFactor ? kLeastFactor : static_cast<double>(kBarSpan) / spread;
    // trunc(16 / factor) + 1, exactly: 16 x spread / 331, or 160 at the least factor.
    f.labelStep = (leastFactor ? kLabelSpacing * 10 : kLabelSpacing * spread / kBarSpan) + 1;

    // The factor as the exact fraction num / den. The tick walk adds it up step by step,
    // each step's offset the whole part of the running sum, and goes on while the offset
    // plus the factor stays below 350; the sum is kept exactly (k x num / den), so a step and
    // a bar of the same count land on the same row.
    const std::int64_t num = leastFactor ? 1 : kBarSpan;
    const std::int64_t den = leastFactor ? 10 : spread;
    f.factorNum = num;
    f.factorDen = den;
    std::int64_t offset = 0;
    int value = f.lowest;
    for (std::int64_t k = 1; offset * den + num < kTickWalkEnd * den; ++k) {
        offset = k * num / den;
        ++value;
        if (offset >= kHighestTick)
            continue;
        f.ticks.push_back({static_cast<int>(offset), value, value % f.labelStep == 0});
    }

    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const std::int64_t excess = f.counts[n] - f.lowest;
        const std::int64_t height = excess * num / den;
        f.bars[n] = BarOfHeight(static_cast<int>(height), excess != 0);
    }
    return f;
}

}  // namespace figures
