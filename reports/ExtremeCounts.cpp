#include "reports/ExtremeCounts.h"

#include <boost/math/distributions/binomial.hpp>

#include <algorithm>

#include "reports/ChanceSimulations.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace reports {

ExtremeCounts FindExtremeCounts(std::span<const int> counts, int trials, double chance,
                                const std::vector<LeastPs>* simulated,
                                const std::string& simulatedWhat) {
    ExtremeCounts result;
    const std::vector<double> ps = BinomialPs(trials, chance);
    for (const int count : counts)
        result.ownP.push_back(ps[static_cast<std::size_t>(std::clamp(count, 0, trials))]);
    result.holmP = HolmAdjusted(result.ownP);
    result.leastP = *std::min_element(result.ownP.begin(), result.ownP.end());
    for (std::size_t i = 0; i < result.ownP.size(); ++i) {
        if (result.ownP[i] <= result.leastP * (1.0 + kTieTolerance))
            result.extreme.push_back(i);
    }
    const double m = static_cast<double>(counts.size());
    if (simulated != nullptr) {
        result.simulated = true;
        result.adjustedP = ShareAsExtreme(*simulated, LeastOf(result.ownP));
        result.adjustment =
            "the most extreme of " + std::to_string(counts.size()) + " in " + simulatedWhat;
        if (result.extreme.size() > 1)
            result.adjustment += "; " + std::to_string(result.extreme.size()) +
                                 " numbers at that p are rarer than one";
    } else {
        result.adjustedP = std::min(1.0, m * result.leastP);
        result.adjustment = "Holm's method for " + std::to_string(counts.size()) + " counts";
    }
    // A count's own p is the chance of a count at least this far off, exactly (every outcome
    // no likelier), so m of them give m p; and below the threshold the chance of every
    // outcome whose p is.
    result.expectedAsFar = m * result.leastP;
    if (trials > 0) {
        const boost::math::binomial distribution(trials, chance);
        double below = 0.0;
        for (int k = 0; k <= trials; ++k) {
            if (ps[static_cast<std::size_t>(k)] < kFairLevel)
                below += boost::math::pdf(distribution, k);
        }
        result.expectedFlagged = m * below;
    }
    return result;
}

}  // namespace reports
