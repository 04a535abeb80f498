/*
 * Replays a picking rule over past draws and measures how unusual its total of matches is.
 * WalkForward keeps running tallies, makes each ticket from them through Pick and counts the
 * matches; TestTotalMatched then turns the total into a p value. For shorter walks it sums the
 * exact distribution from TotalMatchedChances, for longer ones it uses a normal approximation.
 */
#include "figures/Backtest.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace figures {

namespace {

constexpr int kNumbers = history::kHighestNumber;
constexpr int kPick = history::kNumbersPerDraw;
// Totals whose chance equals the observed one's up to rounding count as no likelier.
constexpr double kTieTolerance = 1e-7;

using Tally = std::array<int, kNumbers + 1>;  // by number 1..47

// The six numbers that come first by `before` (a strict order of the numbers), ascending.
template <typename Before>
Combination FirstSix(Before before) {
    // Only the first six places need sorting by the rule; the ticket is then put in ascending
    // order. The callers' orders fall back on a < b, so ties cannot make the result vary.
    std::array<int, kNumbers> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    std::partial_sort(numbers.begin(), numbers.begin() + kPick, numbers.end(), before);
    Combination ticket{};
    std::copy_n(numbers.begin(), kPick, ticket.begin());
    std::sort(ticket.begin(), ticket.end());
    return ticket;
}

Combination Pick(const PickPlan& plan, const Tally& recent, const Tally& lastSeen) {
    switch (plan.rule) {
        case PickRule::Hot:
            return FirstSix([&](int a, int b) {
                return recent[a] != recent[b] ? recent[a] > recent[b] : a < b;
            });
        case PickRule::Cold:
            return FirstSix([&](int a, int b) {
                return recent[a] != recent[b] ? recent[a] < recent[b] : a < b;
            });
        case PickRule::Overdue:
            // A number never seen has -1 and so comes ahead of one last seen at index 0.
            return FirstSix([&](int a, int b) {
                return lastSeen[a] != lastSeen[b] ? lastSeen[a] < lastSeen[b] : a < b;
            });
        case PickRule::Random:
            // Called once for each walked draw; nextRandom must be set for this rule, as calling
            // an empty std::function throws.
            return plan.nextRandom();
        case PickRule::Fixed:
            break;
    }
    return plan.fixed;
}

int Matched(const Combination& ticket, const history::Draw& draw) {
    return static_cast<int>(std::count_if(ticket.begin(), ticket.end(),
                                          [&](int n) { return history::Holds(draw, n); }));
}

}  // namespace

BacktestWalk WalkForward(std::span<const history::Draw> record, const PickPlan& plan) {
    BacktestWalk walk;
    const int total = static_cast<int>(record.size());
    Tally recent{};  // drawn in the kRuleWindow draws before the walked one
    Tally lastSeen;  // the index of the last draw holding the number, -1 for none
    lastSeen.fill(-1);
    for (int i = 0; i < total; ++i) {
        if (i >= kRuleWindow) {
            // The ticket is made before draw i enters the tallies; otherwise the rule would see
            // the draw it is meant to predict.
            const Combination ticket = Pick(plan, recent, lastSeen);
            const int matched = Matched(ticket, record[i]);
            walk.draws.push_back({i, ticket, matched});
            ++walk.levels[matched];
            walk.matched += matched;
            // Keeps the window at 208 draws: at i = 208 draw 0 leaves and draw 208 enters below,
            // so the next ticket counts draws 1 to 208.
            for (const int n : record[i - kRuleWindow]) {
                --recent[n];
            }
        }
        for (const int n : record[i]) {
            ++recent[n];
            lastSeen[n] = i;
        }
    }
    return walk;
}

std::vector<double> TotalMatchedChances(int walked) {
    const std::array<double, kMatchLevels> level = MatchLevelChances();
    std::vector<double> chances(static_cast<std::size_t>(kPick * std::max(walked, 0) + 1), 0.0);
    chances[0] = 1.0;
    int lowest = 0, highest = 0;  // the totals with a chance that is not 0
    for (int w = 0; w < walked; ++w) {
        // Runs downwards because the array is updated in place: the chance at t needs the old
        // values at t - 6 to t, and going upwards would already have replaced the lower ones.
        for (int t = highest + kPick; t >= lowest; --t) {
            double sum = 0.0;
            for (int k = 0; k < kMatchLevels; ++k) {
                if (t - k >= lowest && t - k <= highest) {
                    sum += chances[static_cast<std::size_t>(t - k)] * level[k];
                }
            }
            chances[static_cast<std::size_t>(t)] = sum;
        }
        highest += kPick;
        // Trims ends that have underflowed to 0, so later rounds skip them.
        while (chances[static_cast<std::size_t>(lowest)] == 0.0) {
            ++lowest;
        }
        while (chances[static_cast<std::size_t>(highest)] == 0.0) {
            --highest;
        }
    }
    return chances;
}

TotalMatchedTest TestTotalMatched(int matched, int walked) {
    TotalMatchedTest test;
    test.expected = walked * kExpectedMatchedPerDraw;
    if (walked <= 0) {
        return test;
    }
    if (walked <= kExactWalk) {
        const std::vector<double> chances = TotalMatchedChances(walked);
        // The total is used as an index and must lie in 0 to 6 x walked.
        const double observed = chances[static_cast<std::size_t>(matched)];
        double p = 0.0;
        for (const double chance : chances) {
            // Equal chances do occur: in a single draw, matching 0 and matching 1 are equally
            // likely, since C(41, 6) = 6 x C(41, 5) = 4496388. The tolerance keeps rounding from
            // separating such ties.
            if (chance <= observed * (1.0 + kTieTolerance)) {
                p += chance;
            }
        }
        test.p = std::min(1.0, p);
        return test;
    }
    double variance = 0.0;  // of one draw's level
    const std::array<double, kMatchLevels> level = MatchLevelChances();
    for (int k = 0; k < kMatchLevels; ++k) {
        variance += level[k] * (k - kExpectedMatchedPerDraw) * (k - kExpectedMatchedPerDraw);
    }
    // For 6000 draws the expectation is about 4595.74, so a total of 4600 lies 4.26 away and
    // counts as 3.76. A total within half a match of the expectation gives distance 0 and p = 1.
    const double distance = std::max(0.0, std::fabs(matched - test.expected) - 0.5);
    test.p = std::min(1.0, std::erfc(distance / std::sqrt(2.0 * variance * walked)));
    test.exact = false;
    return test;
}

}  // namespace figures
