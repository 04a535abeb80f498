#include "figures/ChartFigures.h"

namespace figures {

void ScaleCountChart(CountChartFigures& chart, const CountScale& scale, int highestTick,
                     ScaleTicks which, int excluded) {
    chart.labelStep = LabelStepOf(scale);

    // Tick k's offset is trunc(k x scale), exactly; the offsets never fall, so the first at
    // or above the highest ends the walk.
    chart.ticks.clear();
    for (std::int64_t k = 1;; ++k) {
        const int offset = static_cast<int>(k * scale.pixels / scale.counts);
        if (offset >= highestTick)
            break;
        const int value = chart.lowest + static_cast<int>(k);
        const bool labelled = value % chart.labelStep == 0;
        if (labelled || which == ScaleTicks::Every)
            chart.ticks.push_back({offset, value, labelled});
    }

    for (int n = 1; n <= history::kHighestNumber; ++n) {
        if (n == excluded) {
            chart.bars[n] = NumberBar{};
            continue;
        }
        const std::int64_t excess = chart.counts[n] - chart.lowest;
        const std::int64_t height = excess * scale.pixels / scale.counts;
        chart.bars[n] = BarOfHeight(static_cast<int>(height), excess != 0);
    }
}

}  // namespace figures
