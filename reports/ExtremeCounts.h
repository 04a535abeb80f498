#pragma once
// The most extreme of many counts, each binomial under a fair draw (the 47 numbers over a
// period, the 46 companions of a number): every count's own two-sided p, Holm's adjustment
// of them all, the most extreme (every count tied at the least p), and that least p adjusted
// for the comparisons, by the exact maximum over simulated fair records where they are
// given (ChanceSimulations.h), else by Holm (for the least p, min(1, m p)). With it, what
// chance alone gives over so many counts: how many a fair draw puts this far off, and how
// many below the threshold.
#include <span>
#include <string>
#include <vector>

#include "reports/ChanceSimulations.h"

namespace reports {

struct ExtremeCounts {
    std::vector<double> ownP;  // one per count, in the counts' order
    std::vector<double> holmP;
    std::vector<std::size_t> extreme;  // the counts at the least p, ascending
    double leastP = 1.0;
    double adjustedP = 1.0;
    bool simulated = false;        // adjusted by the simulated maximum, else by Holm
    std::string adjustment;        // how, in words
    double expectedAsFar = 0.0;    // counts a fair draw gives at least this far off
    double expectedFlagged = 0.0;  // counts a fair draw gives below the threshold
};

// `counts` of `trials` each with `chance`; `simulated` the least p-values of as many counts in
// simulated fair records (null: none, Holm), `simulatedWhat` naming them ("10,000 simulated
// fair records of 208 draws").
ExtremeCounts FindExtremeCounts(std::span<const int> counts, int trials, double chance,
                                const std::vector<LeastPs>* simulated,
                                const std::string& simulatedWhat);

}  // namespace reports
