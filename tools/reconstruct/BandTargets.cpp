#include "BandTargets.h"

#include <cstdio>
#include <cstdlib>

namespace reconstruct {
namespace {

constexpr std::array<int, kBands + 1> kBandRows = {0, 104, 52, 26, 14, 12};

// How far a tuple is from the even spread of its total over the bands (chi-square).
double Unevenness(const BandCounts& c, int total) {
    double sum = 0.0;
    for (int p = 1; p <= kBands; ++p) {
        const double expected = static_cast<double>(total) * kBandRows[p] / kTwoYearRows;
        sum += (c[p] - expected) * (c[p] - expected) / expected;
    }
    return sum;
}

// The period counts of periods 2..5 are the sums of bands p..5.
bool FitsPeriodExtremes(const BandCounts& c) {
    int tail = 0;
    for (int p = kBands; p >= 2; --p) {
        tail += c[p];
        if (tail < kPeriodExtremes[p].lowest || tail > kPeriodExtremes[p].highest) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<BandCounts> BandTargets::Candidates(int number, int bandSum) {
    std::vector<BandCounts> found;
    const int total = kTotalTwoYears[number];
    BandCounts c{};
    for (c[5] = 0; c[5] <= kBandRows[5]; ++c[5]) {
        for (c[4] = 0; c[4] <= kBandRows[4]; ++c[4]) {
            for (c[3] = 0; c[3] <= kBandRows[3]; ++c[3]) {
                for (c[2] = 0; c[2] <= kBandRows[2]; ++c[2]) {
                    c[1] = total - c[2] - c[3] - c[4] - c[5];
                    if (c[1] < 0 || c[1] > kBandRows[1] || !FitsPeriodExtremes(c)) {
                        continue;
                    }
                    int sum = 0;
                    for (int p = 1; p <= kBands; ++p) {
                        sum += kBandWeight[p] * c[p];
                    }
                    if (sum == bandSum) {
                        found.push_back(c);
                    }
                }
            }
        }
    }
    return found;
}

BandTargets::BandTargets() {
    for (const RatingFact& fact : kRatingFacts) {
        if (fact.number == 1) {
            continue;
        }
        std::vector<BandCounts> candidates = Candidates(fact.number, fact.bandSum);
        if (fact.number == kHottestNumber) {
            std::erase_if(candidates, [](const BandCounts& c) {
                return c[4] != kHottestBand4 || c[5] != kHottestBand5;
            });
        }
        if (candidates.empty()) {
            std::fprintf(stderr, "no band counts give number %d the sum %d\n", fact.number,
                         fact.bandSum);
            std::exit(2);
        }
        const BandCounts* best = &candidates.front();
        for (const BandCounts& c : candidates) {
            if (Unevenness(c, kTotalTwoYears[fact.number]) <
                Unevenness(*best, kTotalTwoYears[fact.number])) {
                best = &c;
            }
        }
        std::printf("number %2d, S = %4d: %zu band tuple(s), using (%d, %d, %d, %d, %d)\n",
                    fact.number, fact.bandSum, candidates.size(), (*best)[1], (*best)[2],
                    (*best)[3], (*best)[4], (*best)[5]);
        targets_[fact.number] = *best;
    }
}

}  // namespace reconstruct
