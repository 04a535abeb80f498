#pragma once
// The test of a number's gaps (the Skipping Habit Table), conditional on how often it was
// drawn: given its k appearances among the W draws of the window, every placing of them
// among those draws is equally likely under a fair draw, whatever k is. So the test asks
// only whether the gaps are arranged as chance arranges k appearances, not again whether k
// itself is usual (the count's own tests do that).
//
//   - The expected count of each gap length given k is exact: the first gap runs from the
//     appearance before the window (or the first draw) to the first in it, the gaps between
//     appearances are the spacings of a random k-subset, and the gap still open after the
//     last appearance is counted when it is at least 1, as the table counts it.
//   - Adjacent gap lengths are pooled, from 0 up, into classes that each expect at least 5
//     gaps (a third of the gaps when there are fewer than 15), the last short class joining the
//     one before.
//   - The appearances are placed at random kGapPermutations times (fewer on very long
//     windows, at least 1,000; seed kGapsSeed), each placing counted as the table counts.
//     Each class's own p is the share of placings whose count is at least as far from its
//     expectation; the most extreme class is the one with the least own p, and its p is
//     adjusted by the share of placings whose least own p is as small (the exact maximum
//     over the classes compared). Pearson's statistic over the classes is tested the same
//     way.
// A number not drawn in the window, or drawn in every draw of it, has a single placing:
// nothing to test.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "figures/SkipFigures.h"
#include "history/Draw.h"

namespace reports {

constexpr int kGapPermutations = 10000;
constexpr std::uint64_t kGapsSeed = 1991011500;

struct GapClass {
    int first = 0;  // gap lengths first..last (99 standing for 99 and more)
    int last = 0;
    int observed = 0;
    double expected = 0.0;
    double ownP = 1.0;  // two-sided, from the placings
};

struct GapTestResult {
    int appearances = 0;  // in the window
    int window = 0;
    int gaps = 0;                                        // counted, the open gap included
    std::array<double, figures::kSkipCells> expected{};  // given the appearances
    bool tested = false;  // false when the placing cannot vary (see `reason`)
    std::string reason;
    std::vector<GapClass> classes;
    double classTarget = 0.0;  // the least expected count of a class
    int permutations = 0;
    double pearson = 0.0;
    double pearsonP = 1.0;
    std::vector<std::size_t> extreme;  // the classes with the least own p, ties all named
    double adjustedP = 1.0;
    // Classes per placing at an own p this small, and below the threshold.
    double expectedAsFar = 0.0;
    double expectedFlagged = 0.0;
};

// The test of `number`'s gaps over the newest `window` draws of `archive`, from at most
// `permutations` placings (fewer on very long windows).
GapTestResult TestGaps(std::span<const history::Draw> archive, int number, int window,
                       int permutations = kGapPermutations);

}  // namespace reports
