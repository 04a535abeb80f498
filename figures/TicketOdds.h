#pragma once
// A ticket's exact odds in one fair draw (six distinct numbers of 47, every set equally
// likely): of the 10,737,573 combinations, C(6, k) x C(41, 6 - k) share exactly k numbers with
// any given ticket, whatever its numbers. Exact integers; no record, no report, no window.
#include <array>
#include <cstdint>

#include "figures/CombinationShapes.h"

namespace figures {

constexpr int kMatchLevels = history::kNumbersPerDraw + 1;  // 0..6 numbers matched

// The combinations sharing exactly `matched` (0..6) numbers with a ticket.
constexpr std::int64_t CombinationsMatching(int matched) {
    constexpr int kPick = history::kNumbersPerDraw;
    return Choose(kPick, matched) * Choose(history::kHighestNumber - kPick, kPick - matched);
}
static_assert(CombinationsMatching(6) == 1 && CombinationsMatching(0) == 4'496'388);

// The chance of each match level 0..6 in one draw, CombinationsMatching / kAllCombinations.
constexpr std::array<double, kMatchLevels> MatchLevelChances() {
    std::array<double, kMatchLevels> chances{};
    for (int k = 0; k < kMatchLevels; ++k) {
        chances[static_cast<std::size_t>(k)] =
            static_cast<double>(CombinationsMatching(k)) / static_cast<double>(kAllCombinations);
    }
    return chances;
}

// The numbers a ticket is expected to match in one draw: 6 x 6 / 47.
constexpr double kExpectedMatchedPerDraw =
    static_cast<double>(history::kNumbersPerDraw * history::kNumbersPerDraw) /
    history::kHighestNumber;

}  // namespace figures
