#pragma once
// What the 47-column bar charts share as figures: counts per number, the ticks of a value
// scale and one bar per number, in the chart's pixel rows. Plain data; no window, no drawing.
#include <algorithm>
#include <array>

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

// A whole number of pixels per count that brings a spread of counts within `spanPixels`
// (at least 1), and the step of its labels: every labelStep-th value, so that labels stand
// more than kLabelSpacing pixels apart.
struct WholeScale {
    int scale = 1;
    int labelStep = 1;
};
inline WholeScale WholeScaleOf(int spanPixels, int spread) {
    const int scale = std::max(spanPixels / spread, 1);
    return {scale, kLabelSpacing / scale + 1};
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

}  // namespace figures
