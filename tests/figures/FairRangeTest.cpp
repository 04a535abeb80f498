// The fair range against SciPy's binomial quantiles (binom.ppf at 0.025 and 0.975), and
// where its lines stand on the charts: at the rows the bars of those counts reach, a bound
// under the chart's lowest value on its base.
#include <gtest/gtest.h>

#include "figures/FairRange.h"

namespace {

TEST(FairRange, CountsAreTheBinomialQuantiles) {
    const struct {
        int trials;
        double chance;
        int lower, upper;
    } cases[] = {
        {208, 6.0 / 47, 18, 36}, {29, 5.0 / 46, 0, 7}, {625, 6.0 / 47, 64, 96},
        {12, 6.0 / 47, 0, 4},    {1, 6.0 / 47, 0, 1},  {100000, 6.0 / 47, 12559, 12973},
    };
    for (const auto& c : cases) {
        const figures::CountRange range = figures::FairCountRange(c.trials, c.chance);
        EXPECT_EQ(range.lower, c.lower) << c.trials;
        EXPECT_EQ(range.upper, c.upper) << c.trials;
    }
    EXPECT_EQ(figures::BinomialQuantile(0, 0.5, 0.975), 0);
}

TEST(FairRange, TheLinesStandWhereTheBarsOfTheirCountsReach) {
    figures::FrequencyFigures f;
    f.period = 1;  // 18..36 over 208 draws
    f.lowest = 17;
    f.scale = 17;
    figures::RangeRows rows = figures::FrequencyFairRows(f);
    EXPECT_EQ(rows.top, 355 - 19 * 17);
    EXPECT_EQ(rows.bottom, 355 - 1 * 17);
    f.lowest = 20;  // the lower bound under the lowest count: on the base row
    rows = figures::FrequencyFairRows(f);
    EXPECT_EQ(rows.bottom, 355);
    f.lowest = 0;  // above the chart's top: held to its top row
    rows = figures::FrequencyFairRows(f);
    EXPECT_EQ(rows.top, 5);
}

// A rating over 208 fair draws: the quantiles of its exact law bracket the fair range of
// every number; the law's bounds lie within what the five bands' counts can give.
TEST(FairRange, RatingsComeFromTheirExactLaw) {
    const figures::RatingRange range = figures::FairRatingRange();
    EXPECT_LT(range.lowerUnits, 0);
    EXPECT_GT(range.upperUnits, 0);
    // The highest rating any record can give: no draw of any band holds the number,
    // 90/47 in rating units; every rating is that less a multiple of 47 units.
    const std::int64_t highest = 90 * figures::kRatingUnit / 47;
    EXPECT_LE(range.upperUnits, highest);
    EXPECT_EQ((highest - range.upperUnits) % 47, 0);
    EXPECT_EQ((highest - range.lowerUnits) % 47, 0);
}

}  // namespace
