#include "figures/ConjunctionFigures.h"

#include <algorithm>

#include "history/Draw.h"

namespace figures {
namespace {

constexpr int kSpanPixels = 317;    // the greatest bar height
constexpr int kTickWalkEnd = 360;   // the walk goes on while j x scale is below this
constexpr int kHighestLabel = 340;  // labels at or above this offset are not drawn

}  // namespace

ConjunctionFigures ConjunctionAnalyzerFigures(const history::DrawHistory& history, int testedNumber,
                                              int timePeriod) {
    ConjunctionFigures f;
    f.tested = testedNumber;
    f.period = timePeriod;
    for (const history::Draw& draw : history::PeriodRows(history, timePeriod))
        if (history::Holds(draw, testedNumber))
            for (int n : draw)
                ++f.counts[n];
    if (history::IsGameNumber(testedNumber)) {
        f.drawn = f.counts[testedNumber];
        f.counts[testedNumber] = 0;
    }

    const CountExtremes extremes = ExtremesOf(f.counts, testedNumber);
    f.highest = extremes.highest;
    f.lowest = extremes.lowest;

    // All 46 other counts equal (at least 1) leave no spread: taken as a spread of 1, as
    // when the tested number was not drawn at all. The bars are all stubs then.
    const WholeScale scale = WholeScaleOf(kSpanPixels, extremes.Spread());
    f.scale = scale.scale;
    f.step = scale.labelStep;

    for (int j = 1; j * f.scale < kTickWalkEnd; ++j) {
        const int value = f.lowest + j;
        if (value % f.step == 0 && j * f.scale < kHighestLabel)
            f.ticks.push_back({j * f.scale, value, true});
    }

    for (int n = 1; n <= history::kHighestNumber; ++n) {
        if (n == testedNumber)
            continue;
        const int excess = f.counts[n] - f.lowest;
        f.bars[n] = BarOfHeight(excess * f.scale, excess != 0);
    }
    return f;
}

}  // namespace figures
