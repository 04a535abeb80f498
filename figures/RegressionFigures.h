#pragma once
// The Regression Analyzer's figures: the tested number's hits in the newest 208 draws and,
// for each of the five standard periods, the least-squares line of hits against time with
// its factor, correlation, determination and frequency, and the line's two pixel ends.
// Built from the stores only.
//
// Invariants of a result:
//   - hit[r] is true exactly for the rows r (1..208) that hold the number; hitRows lists them
//     ascending;
//   - rows[k - 1] is period k (1..5): firstRow = PeriodStartRow[k], draws = 209 - firstRow;
//   - 0 <= frequency <= 100; factor = slope x 1000;
//   - hasCorrelation is false exactly when the number was drawn in none or all of the
//     period's draws; then correlation and determination are 0 and the screen shows "--.---";
//     otherwise -1 <= correlation <= 1 and determination = correlation^2 x 100;
//   - the line runs from (lineX0, lineY0) to (lineX1, lineY1) = (629, base), base = 365 - 34 (k +
//   1);
//     lineY0 = base + trunc(270 A1) - trunc(270 A0), with A0 and A1 the fitted values at
//     positions 0 and n, each truncated toward zero in exact arithmetic (so a value that is
//     a whole number of pixels is never moved by rounding).
#include <array>
#include <vector>

#include "history/Draw.h"
#include "history/DrawHistory.h"

namespace figures {

struct RegressionRow {
    int period = 0;
    int firstRow = 0;
    int draws = 0;
    double factor = 0;
    bool hasCorrelation = false;
    double correlation = 0;
    double determination = 0;
    double frequency = 0;  // percent
    double a0 = 0;         // fitted hit probability at position 0
    double a1 = 0;         // and at position n
    int lineX0 = 0;
    int lineY0 = 0;
    int lineX1 = 0;
    int lineY1 = 0;
};

// The x of two-year row `row` (1..208) on the chart: its time tick, its hit bar and, for the
// first row of a period, where the period's line starts.
constexpr int RegressionRowX(int row) {
    return 3 * row + 6;
}

struct RegressionFigures {
    int number = 0;
    std::array<bool, history::kRecentSlots + 1> hit{};  // rows 1..208; index 0 unused
    std::vector<int> hitRows;
    std::array<RegressionRow, 5> rows{};
};

// The expected frequency of any number in percent: 6 of 47.
constexpr double kExpectedFrequency = 100.0 * history::kNumbersPerDraw / history::kHighestNumber;
static_assert(kExpectedFrequency == 600.0 / 47.0);

RegressionFigures RegressionAnalyzerFigures(const history::DrawHistory& history, int testedNumber);

}  // namespace figures
