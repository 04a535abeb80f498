#include "Annealer.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace reconstruct {
namespace {

constexpr double kStartTemperature = 1.0;
constexpr double kEndTemperature = 0.02;
constexpr double kReheatFactor = 0.5;  // each later round starts cooler
constexpr double kSolved = 1e-9;

// The n-th set bit of a mask (n counted from 0).
int NthNumber(NumberMask mask, int n) {
    for (int i = 0; i < n; ++i) {
        mask &= mask - 1;
    }
    return std::countr_zero(mask);
}

}  // namespace

Annealer::Annealer(const CellRules& rules, const std::map<int, BandCounts>& bandTargets,
                   std::uint64_t seed)
    : rules_(rules), penalty_(bandTargets), random_(seed) {
    for (int d = 0; d < kDraws; ++d) {
        if (!rules_.frozen[d]) {
            open_.push_back(d);
        }
    }
    NumberTable early{};
    for (int n = 1; n <= kNumbers; ++n) {
        early[n] = kTotalAll[n] - kTotalTwoYears[n];
    }
    DrawMasks masks{};
    FillSegment(masks, 0, kFirstRowIndex, early);
    FillSegment(masks, kFirstRowIndex, kDraws, kTotalTwoYears);
    penalty_.Reset(masks);
}

// Deals the numbers a segment still needs to its draws, each pick weighted by how many
// appearances the number still lacks (as dealing from a shuffled deck would), then moves
// surplus appearances to the numbers left short.
void Annealer::FillSegment(DrawMasks& masks, int first, int end, const NumberTable& totals) {
    NumberTable missing = totals;
    for (int d = first; d < end; ++d) {
        masks[d] = rules_.required[d];
        for (int n = 1; n <= kNumbers; ++n) {
            missing[n] -= (masks[d] & Bit(n)) ? 1 : 0;
        }
    }
    for (int d = first; d < end; ++d) {
        while (std::popcount(masks[d]) < kPerDraw) {
            const NumberMask open = ~(masks[d] | rules_.forbidden[d]);
            int weight = 0;
            for (int n = 1; n <= kNumbers; ++n) {
                weight += (open & Bit(n)) ? std::max(0, missing[n]) : 0;
            }
            int chosen = 0;
            if (weight > 0) {
                int pick = random_.Below(weight);
                for (int n = 1; n <= kNumbers && chosen == 0; ++n) {
                    const int w = (open & Bit(n)) ? std::max(0, missing[n]) : 0;
                    if (pick < w) {
                        chosen = n;
                    }
                    pick -= w;
                }
            } else {
                do {
                    chosen = 1 + random_.Below(kNumbers);
                } while ((open & Bit(chosen)) == 0);
            }
            masks[d] |= Bit(chosen);
            --missing[chosen];
        }
    }
    for (int over = 1; over <= kNumbers; ++over) {
        for (int under = 1; under <= kNumbers && missing[over] < 0; ++under) {
            for (int tries = 0; missing[under] > 0 && missing[over] < 0; ++tries) {
                if (tries > 1000000) {
                    std::fprintf(stderr, "cannot balance the totals of %d and %d\n", over, under);
                    std::exit(2);
                }
                const int d = first + random_.Below(end - first);
                const NumberMask free = masks[d] & ~rules_.required[d];
                if ((free & Bit(over)) && !(masks[d] & Bit(under)) &&
                    !(rules_.forbidden[d] & Bit(under))) {
                    masks[d] ^= Bit(over) | Bit(under);
                    ++missing[over];
                    --missing[under];
                }
            }
        }
    }
}

bool Annealer::TryExchange(double temperature) {
    const int d1 = open_[random_.Below(static_cast<int>(open_.size()))];
    const int d2 = open_[random_.Below(static_cast<int>(open_.size()))];
    if (d1 == d2 || (d1 < kFirstRowIndex) != (d2 < kFirstRowIndex)) {
        return false;
    }
    const DrawMasks& masks = penalty_.Masks();
    const NumberMask free1 = masks[d1] & ~rules_.required[d1];
    const NumberMask free2 = masks[d2] & ~rules_.required[d2];
    if (free1 == 0 || free2 == 0) {
        return false;
    }
    const int a = NthNumber(free1, random_.Below(std::popcount(free1)));
    const int b = NthNumber(free2, random_.Below(std::popcount(free2)));
    if ((masks[d2] & Bit(a)) || (masks[d1] & Bit(b)) || (rules_.forbidden[d2] & Bit(a)) ||
        (rules_.forbidden[d1] & Bit(b))) {
        return false;
    }
    const double before = penalty_.Total();
    const double after = penalty_.Exchange(d1, a, d2, b);
    const double rise = after - before;
    if (rise <= 0.0 || random_.Unit() < std::exp(-rise / temperature)) {
        return true;
    }
    penalty_.Undo();
    return false;
}

// The running total is kept by differences; a solution is taken only when a fresh count
// agrees.
bool Annealer::Confirmed() {
    const DrawMasks masks = penalty_.Masks();
    penalty_.Reset(masks);
    return penalty_.Total() < kSolved;
}

bool Annealer::Run(int rounds, long long movesPerRound) {
    double start = kStartTemperature;
    for (int round = 0; round < rounds; ++round) {
        const double ratio = std::pow(kEndTemperature / start, 1.0 / movesPerRound);
        double temperature = start;
        for (long long move = 0; move < movesPerRound; ++move) {
            TryExchange(temperature);
            temperature *= ratio;
            if (penalty_.Total() < kSolved && Confirmed()) {
                std::printf("all counted facts hold after round %d, move %lld\n", round + 1,
                            move + 1);
                return true;
            }
        }
        std::printf("round %d ends with penalty %.3f\n", round + 1, penalty_.Total());
        penalty_.Report(stdout);
        std::fflush(stdout);
        start *= kReheatFactor;
    }
    return false;
}

}  // namespace reconstruct
