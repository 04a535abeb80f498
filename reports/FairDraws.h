#pragma once
// Fair draws for the Monte-Carlo tests: six distinct numbers of 47, every set equally
// likely, from a seeded generator whose output the C++ standard fixes (mt19937_64), so a
// seed gives the same draws on every machine and every run.
#include <cstdint>
#include <random>
#include <vector>

#include "history/Draw.h"

namespace reports {

class FairDraws {
  public:
    explicit FairDraws(std::uint64_t seed) : engine_(seed) {}

    // The next draw, in ascending order.
    history::Draw Next();
    // `count` draws, the oldest first.
    std::vector<history::Draw> Record(int count);

  private:
    // A whole number 0..bound - 1, every value equally likely (rejection, not a modulo bias).
    int Below(int bound);

    std::mt19937_64 engine_;
};

}  // namespace reports
