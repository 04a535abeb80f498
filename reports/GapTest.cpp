/*
 * Tests whether the gaps between a number's appearances are spread as chance would spread them,
 * with the number of appearances held fixed. TestGaps first finds the appearances in the window,
 * then works out the exact expected gap counts and pools neighbouring lengths into classes. It
 * next places the same number of appearances at random many times and counts each placing in the
 * same classes. Those placings serve twice: they give each class its own p, and they show how
 * small the least of these p-values gets by chance, which is the adjustment for comparing several
 * classes.
 */
#include "reports/GapTest.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "history/FairRecord.h"
#include "reports/ChanceSimulations.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace reports {

namespace {

// The last cell of the table, which collects every gap of this length or longer.
constexpr int kPooled = figures::kPooledSkip;
// Placings times window draws that one test may take; longer windows get fewer placings.
constexpr std::int64_t kPlacingWork = 50'000'000;
// The floor applies to the work limit only; a caller asking for fewer placings still gets fewer.
constexpr int kLeastPermutations = 1000;

// Works in logarithms because the binomials themselves overflow a double, as 2000 choose 1000
// does. An impossible choice gives minus infinity, which std::exp turns into a probability of 0,
// so callers need no special case.
double LogChoose(int n, int k) {
    if (k < 0 || k > n)
        return -INFINITY;
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

// The gap must not be negative, as the result is used directly as an index.
int GapCell(std::int64_t gap) {
    return static_cast<int>(std::min<std::int64_t>(gap, kPooled));
}

// The expected count of each gap length given `k` appearances placed at random among the
// window's W draws (draw numbers start..start + W - 1, the last draws held), the previous
// appearance at draw `before` (0: none).
std::array<double, figures::kSkipCells> ExpectedGaps(int start, int W, int k, int before) {
    std::array<double, figures::kSkipCells> expected{};
    const double all = LogChoose(W, k);
    // The first appearance at window position j (1-based) closes a gap from `before`.
    for (int j = 1; j <= W - k + 1; ++j)
        expected[GapCell(start + j - 1 - before - 1)] += std::exp(LogChoose(W - j, k - 1) - all);
    // Two appearances g + 1 apart with none between, any of W - g - 1 starts.
    if (k >= 2) {
        // With W = 5 and k = 2 there are 10 placings, and 4 of them have adjacent appearances: (5
        // - 0 - 1) * C(3, 0) / 10 = 0.4 expected gaps of length 0.
        for (int g = 0; g <= W - 2; ++g)
            expected[GapCell(g)] += (W - g - 1) * std::exp(LogChoose(W - g - 2, k - 2) - all);
    }
    // The last appearance at window position j leaves W - j draws open after it.
    for (int j = k; j <= W; ++j) {
        // An appearance in the newest draw leaves no open gap, so that case adds nothing.
        if (W - j >= 1)
            expected[GapCell(W - j)] += std::exp(LogChoose(j - 1, k - 1) - all);
    }
    // The cells add up to k + 1 - k/W: one first gap, k - 1 between appearances, and an open one
    // unless the newest draw holds the number. For W = 5 and k = 2 that is 2.6.
    return expected;
}

}  // namespace

GapTestResult TestGaps(std::span<const history::Draw> archive, int number, int window,
                       int permutations) {
    GapTestResult result;
    const int total = static_cast<int>(archive.size());
    // A window longer than the archive is cut to it, and a negative one becomes empty, which ends
    // in the branch for no appearances.
    const int W = std::clamp(window, 0, total);
    const int start = total - W + 1;  // the window's first draw number
    result.window = W;
    // Stays 0 when the number never came before the window; the first gap then runs from the start
    // of the record.
    int before = 0;
    std::vector<int> positions;  // draw numbers in the window holding the number
    for (int d = 1; d <= total; ++d) {
        if (!history::Holds(archive[static_cast<std::size_t>(d - 1)], number))
            continue;
        // Draws are visited oldest first, so this ends as the latest appearance before the window.
        if (d < start)
            before = d;
        else
            positions.push_back(d);
    }
    const int k = static_cast<int>(positions.size());
    result.appearances = k;
    const figures::SkipHistogram observed = figures::CountSkips(archive, number, W);
    result.gaps = std::accumulate(observed.begin(), observed.end(), 0);

    if (k == 0) {
        // No draw closes this gap, so its length is total - before, without the 1 subtracted for a
        // closed gap.
        result.expected[GapCell(total - before)] = 1.0;
        result.reason =
            "the number was not drawn in these draws, so its one gap, still open, "
            "is fixed by the draws before them";
        return result;
    }
    result.expected = ExpectedGaps(start, W, k, before);
    if (k == W) {
        result.reason =
            "the number was drawn in every one of these draws, so its gaps cannot "
            "be placed otherwise";
        return result;
    }

    // Classes of adjacent lengths, each expecting at least the target.
    const double expectedGaps =
        std::accumulate(result.expected.begin(), result.expected.end(), 0.0);
    // With 12 gaps expected the target drops to 12 / 3 = 4, so that a short record can still form
    // more than one class.
    const double target = std::min(kLeastExpected, expectedGaps / 3);
    result.classTarget = target;
    std::array<std::size_t, figures::kSkipCells> classOf{};
    GapClass open{0, 0, 0, 0.0, 1.0};
    for (int g = 0; g < figures::kSkipCells; ++g) {
        open.last = g;
        open.expected += result.expected[static_cast<std::size_t>(g)];
        open.observed += observed[static_cast<std::size_t>(g)];
        // The class still open will be stored at this index once it is complete, so its cells can
        // be mapped in advance.
        classOf[static_cast<std::size_t>(g)] = result.classes.size();
        // The small slack lets a class close when rounding leaves its sum just below the target.
        if (open.expected >= target * (1.0 - 1e-9)) {
            result.classes.push_back(open);
            open = {g + 1, g + 1, 0, 0.0, 1.0};
        }
    }
    if (open.expected > 1e-12 || open.observed > 0) {
        if (result.classes.empty()) {
            result.classes.push_back(open);
        } else {
            // The tail fell short of the target, so it joins the last complete class instead of
            // standing as a class with too small an expectation.
            result.classes.back().last = open.last;
            result.classes.back().expected += open.expected;
            result.classes.back().observed += open.observed;
        }
    }
    // The tail's cells still point one past the last class. They are redirected even when the tail
    // was too small to merge, or a placing with such a gap would be counted outside its own row.
    for (int g = open.first; g < figures::kSkipCells; ++g)
        classOf[static_cast<std::size_t>(g)] = result.classes.size() - 1;
    const std::size_t C = result.classes.size();
    if (C < 2) {
        result.reason = "its " + std::to_string(result.gaps) +
                        " gaps are too few to compare their lengths with a fair draw's";
        return result;
    }
    result.tested = true;

    // Random placings of the k appearances, counted as the table counts them.
    const int most = std::max(permutations, 1);
    // Windows of up to 5,000 draws can have 10,000 placings; 20,000 draws allow 2,500, and from
    // 50,000 on the floor of 1,000 holds. Fewer than one is never used.
    const int N = static_cast<int>(std::min<std::int64_t>(
        most, std::max<std::int64_t>(kPlacingWork / std::max(W, 1), kLeastPermutations)));
    result.permutations = N;
    history::FairDrawGenerator generator(kGapsSeed);
    std::vector<int> slots(static_cast<std::size_t>(W));
    std::iota(slots.begin(), slots.end(), 0);
    std::vector<char> chosen(static_cast<std::size_t>(W), 0);
    // One row of C class counts for each placing, stored end to end.
    std::vector<int> counts(static_cast<std::size_t>(N) * C, 0);
    std::vector<double> pearsons(static_cast<std::size_t>(N));
    const auto pearsonOf = [&](const int* classCounts) {
        double sum = 0.0;
        for (std::size_t c = 0; c < C; ++c) {
            const double deviation = classCounts[c] - result.classes[c].expected;
            sum += deviation * deviation / result.classes[c].expected;
        }
        return sum;
    };
    for (int i = 0; i < N; ++i) {
        for (int j = 0; j < k; ++j) {
            // A partial shuffle: each step picks among the slots not yet taken, so the first k are
            // a random subset. The slots needn't be put back in order between placings, as the
            // choice is uniform from any starting order.
            const std::uint32_t pick =
                static_cast<std::uint32_t>(j) + generator.Below(static_cast<std::uint32_t>(W - j));
            std::swap(slots[static_cast<std::size_t>(j)], slots[pick]);
            chosen[static_cast<std::size_t>(slots[static_cast<std::size_t>(j)])] = 1;
        }
        int* classCounts = &counts[static_cast<std::size_t>(i) * C];
        // Each placing starts from the real appearance before the window, which is held fixed just
        // as in the expected counts.
        int previous = before;
        for (int offset = 0; offset < W; ++offset) {
            if (!chosen[static_cast<std::size_t>(offset)])
                continue;
            // Cleared while scanning, so the next placing starts with no slot chosen.
            chosen[static_cast<std::size_t>(offset)] = 0;
            const int draw = start + offset;
            ++classCounts[classOf[static_cast<std::size_t>(GapCell(draw - previous - 1))]];
            previous = draw;
        }
        if (previous < total)
            ++classCounts[classOf[static_cast<std::size_t>(GapCell(total - previous))]];
        pearsons[static_cast<std::size_t>(i)] = pearsonOf(classCounts);
    }

    // Each class's distances from its expectation, over the placings.
    std::vector<std::vector<double>> distances(C);
    for (std::size_t c = 0; c < C; ++c) {
        distances[c].reserve(static_cast<std::size_t>(N));
        for (int i = 0; i < N; ++i)
            distances[c].push_back(std::fabs(counts[static_cast<std::size_t>(i) * C + c] -
                                             result.classes[c].expected));
        // Sorted for the binary search in shareAsFar.
        std::sort(distances[c].begin(), distances[c].end());
    }
    // The share of placings at least this far off, with a slack so that equal distances count as
    // ties. The observed record passes 1 as extra to count itself: 49 of 10,000 placings as far
    // give 50 / 10,001, about 0.005, and p can never be 0.
    const auto shareAsFar = [&](std::size_t c, double distance, int extra) {
        const auto begin =
            std::lower_bound(distances[c].begin(), distances[c].end(), distance - 1e-9);
        return (static_cast<double>(distances[c].end() - begin) + extra) / (N + 1.0);
    };
    std::vector<double> leastP(static_cast<std::size_t>(N), 1.0);
    std::vector<double> everyP;
    everyP.reserve(static_cast<std::size_t>(N) * C);
    for (int i = 0; i < N; ++i) {
        for (std::size_t c = 0; c < C; ++c) {
            const double distance =
                std::fabs(counts[static_cast<std::size_t>(i) * C + c] - result.classes[c].expected);
            const double p = shareAsFar(c, distance, 0);
            everyP.push_back(p);
            // Keeping the least p of each whole placing preserves the dependence between classes,
            // whose counts come from the same gaps.
            leastP[static_cast<std::size_t>(i)] = std::min(leastP[static_cast<std::size_t>(i)], p);
        }
    }
    std::sort(leastP.begin(), leastP.end());
    std::sort(everyP.begin(), everyP.end());
    std::sort(pearsons.begin(), pearsons.end());

    double least = 1.0;
    for (std::size_t c = 0; c < C; ++c) {
        GapClass& gapClass = result.classes[c];
        gapClass.ownP =
            std::min(1.0, shareAsFar(c, std::fabs(gapClass.observed - gapClass.expected), 1));
        least = std::min(least, gapClass.ownP);
    }
    // A second pass, because the least p is known only after every class has been seen. Ties
    // within the tolerance are all named.
    for (std::size_t c = 0; c < C; ++c) {
        if (result.classes[c].ownP <= least * (1.0 + kTieTolerance))
            result.extreme.push_back(c);
    }
    // The least observed p is set against the least p of each placing, not against those of a
    // single class.
    result.adjustedP = ShareAtMost(leastP, least);
    result.expectedAsFar = PerRecordAtMost(everyP, least, N);
    // The limit is lowered slightly so that a p equal to the level isn't counted as below it.
    result.expectedFlagged = PerRecordAtMost(everyP, kFairLevel * (1.0 - 2 * kTieTolerance), N);
    std::vector<int> observedCounts;
    for (const GapClass& gapClass : result.classes)
        observedCounts.push_back(gapClass.observed);
    result.pearson = pearsonOf(observedCounts.data());
    result.pearsonP = ShareAtLeast(pearsons, result.pearson);
    return result;
}

}  // namespace reports
