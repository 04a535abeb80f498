#pragma once
// The 'OVERDUE' Chart's figures: every number's rating over the five bands of the newest 208
// draws (recent bands weigh more), shifted so the hottest number rates 0, the scale that
// brings the coldest to the top of the 0..10 axis, and the bars. Built from the stores only.
//
// The ratings are held exactly: every rating is a whole multiple of 1 / kRatingUnit
// (kRatingUnit = 47 x 312, a common multiple of 47 and the band divisors 104, 52, 26, 13
// and 6), so the scale and the bar heights are truncated in exact arithmetic and a product
// that is a whole number is never moved by rounding.
//
// Invariants of a result:
//   - rawRating[n] = sum over bands p = 1..5 of p x (6/47 - c_p(n) / PeriodHalf[p]);
//   - shift = the least raw rating when it is negative, else 0; rating[n] = rawRating[n] -
//     shift >= 0; lowest, the chart's zero, is 0 (the least rating, or 0 when none was
//     negative);
//   - highest >= every rating (highest = max(-200, greatest raw rating) - shift);
//   - scale = trunc(331 / (highest - lowest)) >= 1; a range of 0 (all ratings equal and not
//     positive) gives scale 1, and every bar is then a stub;
//   - barHeight[n] = trunc(rating[n] x scale / 4) x 4, a multiple of 4, at most 331;
//   - every bar is shown, top = 355 - barHeight, the stub for height 0; a bar has a guide
//     exactly when its height is not 0.
#include <array>
#include <cstdint>

#include "figures/ChartFigures.h"
#include "history/DrawHistory.h"

namespace figures {

constexpr std::int64_t kRatingUnit = history::kHighestNumber * 312;
// Ratings in units of 1 / kRatingUnit, indexed by number 1..47 (index 0 unused).
using RatingUnits = std::array<std::int64_t, history::kHighestNumber + 1>;

struct OverdueFigures {
    RatingUnits rawUnits{};  // rawRating x kRatingUnit, exactly
    std::array<double, history::kHighestNumber + 1> rawRating{};
    std::array<double, history::kHighestNumber + 1> rating{};  // after the shift
    double shift = 0;
    double lowest = 0;
    double highest = 0;
    int scale = 1;
    std::array<int, history::kHighestNumber + 1> barHeight{};
    NumberBars bars{};
};

OverdueFigures OverdueChartFigures(const history::DrawHistory& history);
// The shift, scale and bars of given raw ratings (what OverdueChartFigures does once the
// bands are counted).
OverdueFigures OverdueFiguresOfRatings(const RatingUnits& rawUnits);

}  // namespace figures
