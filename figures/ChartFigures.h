#pragma once
// What the 47-column bar charts share as figures: counts per number, the ticks of a value
// scale and one bar per number, in the chart's pixel rows. Plain data; no window, no drawing.
#include <array>

namespace figures {

constexpr int kNumbers = 47;   // the numbers 1..47 of a draw
constexpr int kBarBase = 355;  // the pixel row a bar of height 0 stands on
constexpr int kStubTop = 356;  // the top of a bar of height 0: a one-pixel stub below the base

// Indexed by number 1..47; index 0 unused and 0.
using NumberCounts = std::array<int, kNumbers + 1>;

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
using NumberBars = std::array<NumberBar, kNumbers + 1>;  // indexed by number, 0 unused

// The bar of `height` pixels above the base (0 gives the stub).
inline NumberBar BarOfHeight(int height, bool guide) {
    return {true, height == 0 ? kStubTop : kBarBase - height, guide};
}

}  // namespace figures
