#pragma once
// Annealer builds a record that meets the cell rules and the segment totals and then anneals
// it: it exchanges two numbers between two draws of the same segment (draws 1..417 or the last
// 208), which keeps every draw six distinct numbers and every per-number total, and accepts
// the exchange by the Metropolis rule on FactPenalty. It is deterministic for a given seed.
// It does not check the result; FactCheck does.
#include <cstdint>

#include "FactPenalty.h"
#include "Random.h"

namespace reconstruct {

class Annealer {
  public:
    Annealer(const CellRules& rules, const std::map<int, BandCounts>& bandTargets,
             std::uint64_t seed);

    // Searches until the penalty is 0 or `rounds` cooling rounds of `movesPerRound` tries
    // each are spent; returns whether the penalty reached 0.
    bool Run(int rounds, long long movesPerRound);
    const DrawMasks& Masks() const { return penalty_.Masks(); }

  private:
    void FillSegment(DrawMasks& masks, int first, int end, const NumberTable& totals);
    bool TryExchange(double temperature);
    bool Confirmed();

    const CellRules& rules_;
    FactPenalty penalty_;
    Random random_;
    std::vector<int> open_;  // DrawIndex of every draw that is not published
};

}  // namespace reconstruct
