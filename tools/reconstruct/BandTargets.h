#pragma once
// BandTargets turns the published 'OVERDUE' figures into band counts: for every number whose
// band sum S(n) is known it lists the counts (c1..c5) in the five rating bands that give that
// sum with the number's two-year total and keep every period count inside the published
// extremes, and picks one. It does not search the record; it only fixes targets for the search.
#include <array>
#include <map>
#include <vector>

#include "PublishedFacts.h"

namespace reconstruct {

using BandCounts = std::array<int, kBands + 1>;  // index 1..5

class BandTargets {
  public:
    BandTargets();

    // Every band-count tuple that fits the published figures of `number` (see above).
    static std::vector<BandCounts> Candidates(int number, int bandSum);
    // The band counts the search aims at, for the numbers of kRatingFacts except number 1,
    // whose rows are published.
    const std::map<int, BandCounts>& Targets() const { return targets_; }

  private:
    std::map<int, BandCounts> targets_;
};

}  // namespace reconstruct
