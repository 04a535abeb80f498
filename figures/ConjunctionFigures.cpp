#include "figures/ConjunctionFigures.h"

#include "history/Draw.h"

namespace figures {
namespace {

constexpr int kSpanPixels = 317;    // the greatest bar height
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
    f.scale = WholeScaleOf(kSpanPixels, extremes.Spread());
    ScaleCountChart(f, {f.scale, 1}, kHighestLabel, ScaleTicks::LabelledOnly, testedNumber);
    return f;
}

}  // namespace figures
