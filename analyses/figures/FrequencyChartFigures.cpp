#include "analyses/figures/FrequencyChartFigures.h"

#include <algorithm>
#include <cstdint>

namespace figures {
namespace {

constexpr int kSpanPixels = 331;          // the greatest bar height
constexpr double kLeastFactor = 0.1;      // pixels per count, at least
constexpr int kLeastFactorSpread = 3310;  // spreads above this get the least factor
constexpr double kTickWalkEnd = 350.0;
constexpr int kHighestTick = 335;
constexpr int kLabelSpacing = 16;

}  // namespace

FrequencyChartFigures ArchiveFrequencyFigures(const history::DrawHistory& history, int drawCursor) {
    FrequencyChartFigures f;
    const int held = static_cast<int>(history.DrawArchive.size());
    f.endIndex = std::clamp(drawCursor, 0, std::max(held - 1, 0));
    for (int d = 0; d <= f.endIndex && d < held; ++d)
        for (int n : history.DrawArchive[d])
            ++f.counts[n];

    f.highest = 1;
    f.lowest = 32000;
    for (int n = 1; n <= kNumbers; ++n) {
        f.highest = std::max(f.highest, f.counts[n]);
        f.lowest = std::min(f.lowest, f.counts[n]);
    }

    const int spread = std::max(f.highest - f.lowest, 1);
    const bool leastFactor = spread > kLeastFactorSpread;
    f.factor = leastFactor ? kLeastFactor : static_cast<double>(kSpanPixels) / spread;
    // trunc(16 / factor) + 1, exactly: 16 x spread / 331, or 160 at the least factor.
    f.labelStep = (leastFactor ? kLabelSpacing * 10 : kLabelSpacing * spread / kSpanPixels) + 1;

    // The tick walk: a running floating-point sum of the factor, truncated at each step.
    int offset = 0;
    double accumulated = 0.0;
    int value = f.lowest;
    while (offset + f.factor < kTickWalkEnd) {
        accumulated += f.factor;
        offset = static_cast<int>(accumulated);
        ++value;
        if (offset >= kHighestTick)
            continue;
        f.ticks.push_back({offset, value, value % f.labelStep == 0});
    }

    for (int n = 1; n <= kNumbers; ++n) {
        const std::int64_t excess = f.counts[n] - f.lowest;
        const std::int64_t height = leastFactor ? excess / 10 : excess * kSpanPixels / spread;
        f.bars[n] = BarOfHeight(static_cast<int>(height), excess != 0);
    }
    return f;
}

}  // namespace figures
