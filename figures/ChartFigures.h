#pragma once
// What the 47-column bar charts share as figures: counts per number, the ticks of a value
// scale and one bar per number, in the chart's pixel rows. Plain data; no window, no drawing.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "history/Draw.h"

namespace figures {

constexpr int kBarBase = 355;      // the pixel row a bar of height 0 stands on
constexpr int kStubTop = 356;      // the top of a bar of height 0: a one-pixel stub below the base
constexpr int kBarSpan = 331;      // the greatest bar height of the count charts (up to row 24)
constexpr int kLabelSpacing = 16;  // a scale's labels stand more than this many pixels apart

// Indexed by number 1..47; index 0 unused and 0.
using NumberCounts = std::array<int, history::kHighestNumber + 1>;

// The greatest and the least count of a chart, the scale's ends. The walk starts from a
// greatest of 1 and a least of 32000, so counts that are all 0 give 1 and 0.
struct CountExtremes {
    int highest = 1;
    int lowest = 32000;

    // highest - lowest, taken as 1 when the counts are all equal.
    int Spread() const { return std::max(highest - lowest, 1); }
};

// The extremes of counts[1..47], leaving out number `excluded` (0 leaves out none).
inline CountExtremes ExtremesOf(const NumberCounts& counts, int excluded = 0) {
    CountExtremes e;
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        if (n == excluded)
            continue;
        e.highest = std::max(e.highest, counts[n]);
        e.lowest = std::min(e.lowest, counts[n]);
    }
    return e;
}

// A count chart's scale: `pixels` pixels for every `counts` counts, kept as the exact
// fraction so that a product that lands on a whole pixel is never moved by rounding. A whole
// scale has counts 1.
struct CountScale {
    std::int64_t pixels = 1;
    std::int64_t counts = 1;
};

// A whole number of pixels per count that brings a spread of counts within `spanPixels`,
// at least 1.
inline int WholeScaleOf(int spanPixels, int spread) {
    return std::max(spanPixels / spread, 1);
}

// The step of a scale's labels: every labelStep-th value, trunc(16 / (pixels per count)) + 1,
// so that labels stand more than kLabelSpacing pixels apart.
inline int LabelStepOf(const CountScale& scale) {
    return static_cast<int>(kLabelSpacing * scale.counts / scale.pixels) + 1;
}

// One tick of a value scale: `offset` pixels above the bar base, standing for `value`;
// `labelled` ticks carry the value's text and a long tick, the others a short one.
struct ScaleTick {
    int offset = 0;
    int value = 0;
    bool labelled = false;
};

// One column's bar: drawn from the base row up to `top` (kStubTop for a bar of height 0),
// with a dotted guide at its top when `guide`. A bar not `shown` is left out altogether.
struct NumberBar {
    bool shown = false;
    int top = kStubTop;
    bool guide = false;
};
// Indexed by number 1..47; index 0 unused.
using NumberBars = std::array<NumberBar, history::kHighestNumber + 1>;

// The bar of `height` pixels above the base (0 gives the stub).
inline NumberBar BarOfHeight(int height, bool guide) {
    return {true, height == 0 ? kStubTop : kBarBase - height, guide};
}

// The ticks of a count chart stand below this offset above the base.
constexpr int kHighestTick = 335;

// Which ticks a scale carries: every value's (short ones between the labelled), or the
// labelled values' only.
enum class ScaleTicks { Every, LabelledOnly };

// What the three count charts (the Frequency Analyzer, the Conjunction Analyzer, the
// Frequency Chart) share: the counts, the scale's ends, the step of its labels, its ticks and
// the bars.
//
// Invariants, once ScaleCountChart has made them:
//   - highest >= 1 and lowest are the extremes of the counts shown;
//   - ticks ascend: tick k stands for lowest + k at offset trunc(k x scale), below the
//     chart's highest tick offset; a tick is labelled when its value is a multiple of
//     labelStep;
//   - every bar but the one left out is shown, top = 355 - trunc((count - lowest) x scale)
//     (the stub for height 0); a bar has a guide exactly when its count is not the lowest.
struct CountChartFigures {
    NumberCounts counts{};
    int highest = 1;
    int lowest = 0;
    int labelStep = 1;
    std::vector<ScaleTick> ticks;
    NumberBars bars{};
};

// Sets the label step, ticks and bars of `chart`, whose counts and extremes are set, for
// `scale`: ticks below `highestTick`, of the kinds `which`; number `excluded` (0 for none)
// has no bar.
void ScaleCountChart(CountChartFigures& chart, const CountScale& scale, int highestTick,
                     ScaleTicks which, int excluded = 0);

}  // namespace figures
