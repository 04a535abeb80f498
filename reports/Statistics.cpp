/*
 * Turns counts, correlations and hit positions into p values. Continuous tails come from
 * Boost.Math, while discrete laws are summed outcome by outcome. The functions that return a
 * TestResult build on the plain p functions; PooledTest and SlopeTest leave p unset when there is
 * nothing to test, so callers must look before reading it. BinomialPs and PointP share one
 * two-sided rule, adding up the outcomes no likelier than the one seen, whereas ExactSlopeP goes
 * by distance from the mean. ExactSlopeP also keeps its computed laws between calls.
 */
#include "reports/Statistics.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/binomial.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "reports/ReportWriters.h"

namespace reports {

namespace {

// The chance of each sum of positions of `hits` hits among 1..n, every placing equally
// likely; index s is the sum s.
std::vector<double> PositionSumChances(int n, int hits) {
    // ways[j][s]: the placings of j hits among the positions seen so far with sum s.
    const int highest = hits * (2 * n - hits + 1) / 2;
    // The highest sum puts the hits on the last positions: for n = 5 and 2 hits, 2 * (10 - 2 + 1)
    // / 2 = 9, which is 5 + 4.
    std::vector<std::vector<double>> ways(static_cast<std::size_t>(hits) + 1,
                                          std::vector<double>(highest + 1, 0.0));
    // There is one way to place no hits, and its sum is 0; the other counts grow from it.
    ways[0][0] = 1.0;
    for (int position = 1; position <= n; ++position) {
        // Going down in j reads row j - 1 before this position has been added to it. Going up
        // would let one position be used for two hits.
        for (int j = std::min(hits, position); j >= 1; --j) {
            for (int s = highest; s >= position; --s)
                ways[j][s] += ways[j - 1][s - position];
        }
    }
    // Dividing by the number of placings turns ways into chances: with n = 3 and 2 hits, the sums
    // 3, 4 and 5 each have one way of 3.
    const double all = boost::math::binomial_coefficient<double>(n, hits);
    std::vector<double> chances(ways[hits].size());
    for (std::size_t s = 0; s < chances.size(); ++s)
        chances[s] = ways[hits][s] / all;
    return chances;
}

// The natural log of n choose k, for k from 0 to n. Working in logs keeps large draw counts from
// overflowing a double; callers add and subtract logs and take exp once at the end.
double LogChoose(int n, int k) {
    return std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0);
}

}  // namespace

double ChiSquaredP(double statistic, double df) {
    // Written as a negation so that a statistic that is not a number also gives 1, along with 0
    // and negative ones.
    if (!(statistic > 0.0)) {
        return 1.0;
    }
    // The complement computes the upper tail directly. Subtracting the lower tail from 1 would
    // lose the digits of a very small p.
    return boost::math::cdf(boost::math::complement(boost::math::chi_squared(df), statistic));
}

double StudentTP(double t, double df) {
    // SlopeTest passes an infinite t for a perfect line, and its tail is empty.
    if (!std::isfinite(t)) {
        return 0.0;
    }
    const boost::math::students_t distribution(df);
    // Doubles the tail beyond |t|, so the sign of t does not matter; t = 0 gives 2 * 0.5 = 1.
    return std::min(1.0,
                    2.0 * boost::math::cdf(boost::math::complement(distribution, std::fabs(t))));
}

std::vector<double> BinomialPs(int n, double p) {
    if (n <= 0) {
        return {1.0};
    }
    const boost::math::binomial distribution(n, p);
    std::vector<double> chances(static_cast<std::size_t>(n) + 1);
    for (int j = 0; j <= n; ++j) {
        chances[static_cast<std::size_t>(j)] = boost::math::pdf(distribution, j);
    }
    // Every outcome no likelier than k, summed from the least likely up.
    std::vector<std::size_t> order(chances.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return chances[a] < chances[b]; });
    std::vector<double> ps(chances.size());
    double total = 0.0;
    std::size_t next = 0;
    // The limits rise along the sorted order, so next only moves forward and total carries over.
    // For n = 2 and p = 0.5 the chances 0.25, 0.5, 0.25 give p values 0.5, 1 and 0.5: the tied
    // ends are added together before either is stored.
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Everything no likelier than this outcome, ties within the tolerance included.
        const double limit = chances[order[i]] * (1.0 + kTieTolerance);
        while (next < order.size() && chances[order[next]] <= limit) {
            total += chances[order[next]];
            ++next;
        }
        ps[order[i]] = std::min(1.0, total);
    }
    return ps;
}

// Computes the p of each outcome and picks one, so a caller with many k for the same n and p does
// better with BinomialPs. A k outside 0..n is read as the nearest end.
double BinomialP(int k, int n, double p) {
    if (n <= 0) {
        return 1.0;
    }
    return BinomialPs(n, p)[static_cast<std::size_t>(std::clamp(k, 0, n))];
}

std::vector<double> HolmAdjusted(std::span<const double> ps) {
    const std::size_t m = ps.size();
    std::vector<std::size_t> order(m);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return ps[a] < ps[b]; });
    std::vector<double> adjusted(m);
    double floor = 0.0;
    // For p values 0.01, 0.04 and 0.03 the sorted products are 0.03, 0.06 and 0.04; the last is
    // raised to 0.06, so the result in input order is 0.03, 0.06, 0.06. The running maximum keeps
    // a larger p from ending below a smaller one.
    for (std::size_t i = 0; i < m; ++i) {
        floor = std::max(floor, std::min(1.0, static_cast<double>(m - i) * ps[order[i]]));
        adjusted[order[i]] = floor;
    }
    return adjusted;
}

std::vector<double> AdjacentPairChances(int draws, int hits) {
    // With no hits, or more hits than draws, the law is a single certain value of zero pairs.
    if (hits <= 0 || hits > draws) {
        return {1.0};
    }
    // Hits in m = hits - r runs: C(hits - 1, m - 1) ways to cut them, C(draws - hits + 1, m)
    // ways to place the runs among the misses, of C(draws, hits) placings in all.
    std::vector<double> chances(static_cast<std::size_t>(hits), 0.0);
    const double all = LogChoose(draws, hits);
    for (int r = 0; r < hits; ++r) {
        const int runs = hits - r;
        // Runs need separate slots among the misses. With 5 draws and 4 hits there are 2 slots, so
        // 4 or 3 runs cannot occur and their chances stay 0, leaving 3/5 for two pairs and 2/5 for
        // three.
        if (runs > draws - hits + 1) {
            continue;
        }
        chances[static_cast<std::size_t>(r)] =
            std::exp(LogChoose(hits - 1, runs - 1) + LogChoose(draws - hits + 1, runs) - all);
    }
    return chances;
}

double PointP(std::span<const double> chances, int observed) {
    // A value outside the law cannot occur, so its p is 0.
    if (observed < 0 || static_cast<std::size_t>(observed) >= chances.size()) {
        return 0.0;
    }
    const double limit = chances[static_cast<std::size_t>(observed)] * (1.0 + kTieTolerance);
    double total = 0.0;
    for (const double chance : chances) {
        if (chance <= limit) {
            total += chance;
        }
    }
    return std::min(1.0, total);
}

double ExactSlopeP(int n, std::span<const int> positions) {
    const int hits = static_cast<int>(positions.size());
    // With no hits, or hits in each draw, just one placing exists and nothing can be unusual.
    if (hits == 0 || hits == n) {
        return 1.0;
    }
    // The laws of the position sums, kept by period length and hits (simulations ask again).
    static std::map<std::pair<int, int>, std::vector<double>> kept;
    // A new key gets an empty vector, which is filled at once; a known key skips the costly count.
    auto [at, fresh] = kept.try_emplace({n, hits});
    if (fresh) {
        at->second = PositionSumChances(n, hits);
    }
    const std::vector<double>& chances = at->second;
    // Twice the distance from the mean, in whole numbers: |2 s - hits (n + 1)|.
    const auto distance = [&](int s) { return std::abs(2 * s - hits * (n + 1)); };
    // Whole numbers make the comparison exact, with no tolerance needed. For n = 4 and one hit at
    // position 4 the distance is |8 - 5| = 3, which position 1 shares, so p is 2/4. Sums that no
    // placing reaches add 0.
    const int observed = distance(std::accumulate(positions.begin(), positions.end(), 0));
    double total = 0.0;
    for (std::size_t s = 0; s < chances.size(); ++s) {
        if (distance(static_cast<int>(s)) >= observed) {
            total += chances[s];
        }
    }
    return std::min(1.0, total);
}

TestResult CountsTest(std::span<const int> counts, int draws) {
    // Over 470 draws each number expects 60, so a count of 66 adds 36 / 60 = 0.6. The value
    // divides below, so draws must be above 0, and counts must reach index 47.
    const double expected = draws * kShareOfNumber;
    double pearson = 0.0;
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const double deviation = counts[n] - expected;
        pearson += deviation * deviation / expected;
    }
    TestResult test;
    test.key = "counts";
    test.name = "chi-squared test of the 47 counts (more uneven than chance)";
    test.statisticName = "chi-squared";
    test.statistic = pearson * kCountsScale;
    // The counts add up to six per draw, so 46 of them fix the last one.
    test.df = history::kHighestNumber - 1;
    test.p = ChiSquaredP(test.statistic, *test.df);
    test.sided = "one-sided";
    test.method = "chi-squared approximation";
    test.note = "scaled by 46/41 for six distinct numbers a draw";
    return test;
}

TestResult PooledTest(std::span<const int> observed, std::span<const double> chances) {
    const int total = std::accumulate(observed.begin(), observed.end(), 0);
    std::vector<double> pooledExpected, pooledObserved;
    double expected = 0.0, seen = 0.0;
    // Expected counts of 2, 4, 7 and 1 close a class at 6 and another at 7; the leftover 1 joins
    // the second, giving 6 and 8 with 1 df. Observed counts are pooled along the same cuts.
    for (std::size_t i = 0; i < observed.size(); ++i) {
        expected += chances[i] * total;
        seen += observed[i];
        if (expected >= kLeastExpected) {
            pooledExpected.push_back(expected);
            pooledObserved.push_back(seen);
            expected = seen = 0.0;
        }
    }
    if (expected > 0.0 || seen > 0.0) {
        // Nothing reached 5, so an empty class is made to take the leftover, and the size check
        // below then returns without a p.
        if (pooledExpected.empty()) {
            pooledExpected.push_back(0.0);
            pooledObserved.push_back(0.0);
        }
        pooledExpected.back() += expected;
        pooledObserved.back() += seen;
    }
    TestResult test;
    test.statisticName = "chi-squared";
    test.sided = "one-sided";
    test.method = "chi-squared approximation";
    if (pooledExpected.size() < 2) {
        test.note = "only " + std::to_string(total) + " counted";
        return test;
    }
    double pearson = 0.0;
    // Each class left here expects at least 5, so the division is sound.
    for (std::size_t i = 0; i < pooledExpected.size(); ++i) {
        const double deviation = pooledObserved[i] - pooledExpected[i];
        pearson += deviation * deviation / pooledExpected[i];
    }
    test.statistic = pearson;
    test.df = static_cast<double>(pooledExpected.size() - 1);
    test.p = ChiSquaredP(pearson, *test.df);
    test.note = std::to_string(pooledExpected.size()) + " pooled cells";
    return test;
}

TestResult SlopeTest(double r, int n, bool hasSpread) {
    TestResult test;
    test.statisticName = "t";
    test.df = n - 2;
    test.sided = "two-sided";
    test.method = "t approximation";
    // A series without spread has no meaningful correlation, so r is not used and p stays unset,
    // though df is already filled in.
    if (!hasSpread) {
        test.note = "the number was drawn in none or all of the draws";
        return test;
    }
    const double rest = 1.0 - r * r;
    // With r = 0.6 and n = 18, t is 0.6 * sqrt(16 / 0.64) = 3. When r is 1 or -1, or rounding
    // takes it past that, the remainder is not positive, and an infinity with the sign of r avoids
    // the division and the root of a negative.
    test.statistic = rest > 0.0 ? r * std::sqrt((n - 2) / rest) : std::copysign(INFINITY, r);
    test.p = StudentTP(test.statistic, *test.df);
    return test;
}

std::string TestFigures(const TestResult& test) {
    std::string figures =
        test.statisticName + " " + FormatFixed(test.statistic, test.statisticDecimals);
    if (test.df) {
        figures += ", " + FormatFixed(*test.df, 0) + " df";
    }
    // A test without a p is written as if p were 1.
    return figures + ", " + FormatP(test.p.value_or(1.0));
}

}  // namespace reports
