/*
 * Tests whether one number's hits drift over time within each of five periods, by correlating hit
 * or no hit with the draw's position. Periods that expect few hits get their p from the exact test
 * on the hit positions, the others from Student's t.
 */
#include "reports/PeriodSlopes.h"

#include <cmath>
#include <vector>

#include "reports/Statistics.h"

namespace reports {

std::array<PeriodSlope, kPeriods> PeriodSlopeTests(const HitRows& hit) {
    std::array<PeriodSlope, kPeriods> slopes{};
    for (int k = 1; k <= kPeriods; ++k) {
        PeriodSlope& slope = slopes[static_cast<std::size_t>(k - 1)];
        const int n = history::PeriodLength[static_cast<std::size_t>(k)];
        const int first = history::PeriodStartRow[static_cast<std::size_t>(k)];
        slope.period = k;
        slope.draws = n;
        std::vector<int> positions;
        double sumXY = 0.0;
        for (int x = 1; x <= n; ++x) {
            if (hit[static_cast<std::size_t>(first + x - 1)]) {
                positions.push_back(x);
                sumXY += x;
            }
        }
        slope.hits = static_cast<int>(positions.size());
        // Hits that never vary make syy zero and r undefined, so the period keeps tested = false
        // and p = 1.
        if (slope.hits == 0 || slope.hits == n)
            continue;
        slope.tested = true;
        // r of hits on positions 1..n: Sxy / sqrt(Sxx Syy).
        const double hits = slope.hits;
        // Closed forms for x = 1..n. With n = 4 and hits at 3 and 4: sxy = 7 - 5 = 2, sxx = 5, syy
        // = 1.
        const double sxy = sumXY - hits * (n + 1) / 2.0;
        const double sxx = n * (static_cast<double>(n) * n - 1.0) / 12.0;
        const double syy = hits - hits * hits / n;
        const double r = sxy / std::sqrt(sxx * syy);
        const double rest = 1.0 - r * r;
        // A perfect correlation leaves no residual to divide by, so t becomes infinite with r's
        // sign.
        slope.t = rest > 0.0 ? r * std::sqrt((n - 2) / rest) : std::copysign(INFINITY, r);
        slope.exact = n * kShareOfNumber < kLeastExpected;
        slope.p = slope.exact ? ExactSlopeP(n, positions) : StudentTP(slope.t, n - 2);
    }
    return slopes;
}

}  // namespace reports
