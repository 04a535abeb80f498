#pragma once
// Regression computes one row of the Regression Analyzer for a hit series of the last 208
// draws, in the screen's order of operations: the least-squares line of hits against time over
// one standard period, its factor, correlation, determination and frequency texts and the
// fitted values at both ends. It also tells whether a figure sits where two implementations
// could print or draw it differently (a rounding tie, a negative zero, a whole pixel).
#include <array>
#include <string>

#include "PublishedFacts.h"

namespace reconstruct {

using HitSeries = std::array<int, kTwoYearRows + 1>;  // rows 1..208: 1 when drawn

struct RegressionRow {
    int hits = 0;
    int draws = 0;
    double factor = 0, correlation = 0, determination = 0, frequency = 0;
    double a0 = 0, a1 = 0;  // fitted values at positions 0 and n
    bool spread = false;    // false when the texts read "--.---"
    std::string factorText, correlationText, determinationText, frequencyText;
};

RegressionRow ComputeRegression(const HitSeries& hit, int period);

// How many of the row's printed figures could come out differently between two correct
// implementations: a value on an exact rounding tie or a negative value printed as zero.
int RoundingTies(const RegressionRow& row);
// How many of the row's line ends land on a whole pixel, where floating-point error could
// move them by one.
int WholePixelEnds(const RegressionRow& row);

}  // namespace reconstruct
