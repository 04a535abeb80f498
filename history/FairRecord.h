#pragma once
// Fair draws from a seed, the same on every machine and every run: the simulated fair record
// a user can look at in place of the record in use, and the simulations behind the reports'
// tests of chance. The algorithm is fixed here, not left to the standard library's
// distributions (whose output the standard does not fix):
//
//   1. The seed goes through SplitMix64 (Vigna): x += 0x9e3779b97f4a7c15;
//      z = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9; z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
//      output z ^ (z >> 31). Its first four outputs are the state s0..s3 of xoshiro256**.
//   2. xoshiro256** (Blackman and Vigna) gives 64-bit words: out = rotl(s1 * 5, 7) * 9;
//      t = s1 << 17; s2 ^= s0; s3 ^= s1; s1 ^= s2; s0 ^= s3; s2 ^= t; s3 = rotl(s3, 45).
//   3. A whole number below `bound` (1..2^32): words below (2^64 mod bound) are rejected and
//      the next word taken; an accepted word w gives w mod bound, every value equally likely.
//   4. A draw: the numbers 1..47 in a row; for i = 0..5 the number at position
//      i + Below(47 - i) changes place with the one at i (the first six steps of a
//      Fisher-Yates shuffle); the draw is the first six, sorted ascending.
//   5. A record of N draws is N such draws from one generator, draw 1 first.
// It knows nothing of files, screens or reports.
#include <cstdint>
#include <string>
#include <vector>

#include "history/Draw.h"

namespace history {

class FairDrawGenerator {
  public:
    explicit FairDrawGenerator(std::uint64_t seed);

    // The next 64-bit word (step 2).
    std::uint64_t NextWord();
    // A whole number 0..bound - 1, every value equally likely (step 3); `bound` >= 1.
    std::uint32_t Below(std::uint32_t bound);
    // The next draw, ascending (step 4).
    Draw NextDraw();

  private:
    std::uint64_t s_[4];
};

// The fair record of `draws` draws (at least 0) from `seed` (step 5).
std::vector<Draw> FairRecord(std::uint64_t seed, int draws);

// What the program calls such a record: "simulated fair record, seed 7, 625 draws".
std::string FairRecordName(std::uint64_t seed, int draws);

}  // namespace history
