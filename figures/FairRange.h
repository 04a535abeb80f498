#pragma once
// The fair range of the 47-column charts: the band in which a fair draw puts 95 of 100
// numbers' counts over the chart's draws (the binomial quantiles at 2.5% and 97.5%, the
// same for every number), or, on the 'OVERDUE' Chart, 95 of 100 numbers' ratings, and the
// pixel rows of the band's two lines on each chart. Plain arithmetic on figures; it draws
// nothing.
//
// A quantile is the least value whose cumulative chance reaches q (as SciPy's ppf), so the
// band [lower, upper] holds at least 95% of a fair draw's chance. A rating's distribution is
// exact: the counts of the five bands are independent binomials, and the rating a whole
// multiple of 47 rating units below a constant, so it is summed over every possible count.
#include <cstdint>

#include "figures/ConjunctionFigures.h"
#include "figures/FrequencyChartFigures.h"
#include "figures/FrequencyFigures.h"
#include "figures/OverdueFigures.h"

namespace figures {

constexpr double kFairRangeLow = 0.025;
constexpr double kFairRangeHigh = 0.975;

// The least k with P(X <= k) >= q for X binomial(trials, chance); 0 for no trials.
int BinomialQuantile(int trials, double chance, double q);

struct CountRange {
    int lower = 0;
    int upper = 0;
};
// The fair range of a count over `trials` draws, each holding the number with `chance`.
CountRange FairCountRange(int trials, double chance);

// A number's raw 'OVERDUE' rating over 208 fair draws, in rating units: its quantiles at
// 2.5% and 97.5%.
struct RatingRange {
    std::int64_t lowerUnits = 0;
    std::int64_t upperUnits = 0;
};
RatingRange FairRatingRange();

// The rows of the band's two lines on a chart, each held to the chart's rows 5..355 (a bound
// below the chart's lowest value stands on the base row).
struct RangeRows {
    int top = 0;     // the upper bound's row
    int bottom = 0;  // the lower bound's row, top <= bottom
};

// The band of each chart: counts over the period's draws (Frequency Analyzer), companions
// over the draws that held the tested number with chance 5/46 (Conjunction Analyzer; none
// when it was not drawn), counts over the draws up to the chosen one (Frequency Chart), and
// ratings after the chart's shift (the 'OVERDUE' Chart).
CountRange FrequencyFairRange(const FrequencyFigures& f);
RangeRows FrequencyFairRows(const FrequencyFigures& f);
CountRange ConjunctionFairRange(const ConjunctionFigures& f);
RangeRows ConjunctionFairRows(const ConjunctionFigures& f);
CountRange ChartFairRange(const FrequencyChartFigures& f);
RangeRows ChartFairRows(const FrequencyChartFigures& f);
RangeRows OverdueFairRows(const OverdueFigures& f);

}  // namespace figures
