#pragma once
// PlausibilityReport measures how much a finished record looks like the output of a fair
// 6-of-47 lottery (absences, overlaps of consecutive draws, repeated draws, runs of
// consecutive numbers, sums, odd counts, pair counts) and prints the figures beside what a
// fair lottery gives. It judges only the gross signs the search is asked to avoid; it is no
// test of randomness.
#include <cstdio>

#include "PublishedFacts.h"

namespace reconstruct {

class PlausibilityReport {
  public:
    explicit PlausibilityReport(const Record& record);

    // No repeated draw, no absence beyond the limit and no heavy overlap of consecutive draws.
    bool Acceptable() const { return acceptable_; }
    void Print(std::FILE* out) const;

  private:
    const Record& record_;
    bool acceptable_ = true;
};

}  // namespace reconstruct
