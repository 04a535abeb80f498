#pragma once
// The tests of a fair draw beside the reports' figures. A fair draw takes 6 distinct numbers
// of 47, each set equally likely, independently of every earlier draw. Distributions come
// from Boost.Math or are summed exactly here; the simulations are in ChanceSimulations.h.
//
// What each test assumes, and why:
//   - Counts of the 47 numbers over D draws: Pearson's statistic, scaled by 46/41. Six
//     distinct numbers per draw make the counts less spread than 6D independent picks
//     would (variance D(6/47)(41/47) each, summing to a constraint of rank 46), so the
//     unscaled statistic follows (41/46) chi-squared(46); the scaled one chi-squared(46).
//     Where a number expects fewer than 5, the chi-squared law is a poor guide and p is
//     simulated instead.
//   - One number's count over D draws: binomial with p = 6/47; a companion's count over the
//     `drawn` draws with the tested number: binomial with p = 5/46. Two-sided: every outcome
//     no likelier than the one seen.
//   - A regression slope of a 0/1 hit series on time: Student's t with n - 2 df where the
//     period expects 5 hits or more; below that, exactly, given the number of hits: every
//     placing of the hits among the draws is equally likely, and the slope is a fixed
//     function of the sum of the hits' positions, whose law is counted.
//   - Consecutive draws share a hypergeometric number of numbers (6 of 47 against 6), each
//     pair independently; a number's repeats in consecutive draws, given how often it was
//     drawn, follow the law of runs in a random placing.
#include <array>
#include <span>
#include <vector>

#include "history/Draw.h"
#include "reports/Report.h"

namespace reports {

// A number's chance to be in a draw, 6/47, and another number's chance to be beside it, 5/46.
constexpr double kShareOfNumber =
    static_cast<double>(history::kNumbersPerDraw) / history::kHighestNumber;
constexpr double kCompanionShare =
    static_cast<double>(history::kNumbersPerDraw - 1) / (history::kHighestNumber - 1);
static_assert(kShareOfNumber == 6.0 / 47.0 && kCompanionShare == 5.0 / 46.0);
constexpr double kCountsScale = 46.0 / 41.0;  // see the note above
constexpr double kLeastExpected = 5.0;        // below this, an approximation is not trusted
// Outcomes whose chance equals the observed one's up to rounding count as no likelier.
constexpr double kTieTolerance = 1e-7;

// Upper tail of chi-squared with `df` degrees of freedom at `statistic`.
double ChiSquaredP(double statistic, double df);
// Two-sided p of Student's t with `df` degrees of freedom.
double StudentTP(double t, double df);
// Two-sided binomial p of `k` successes in `n` trials of chance `p`: the total chance of
// every outcome no likelier than `k` (the usual exact test).
double BinomialP(int k, int n, double p);
// BinomialP for every k = 0..n at once.
std::vector<double> BinomialPs(int n, double p);
// The chance that a fair draw matches exactly k (0..6) numbers of a ticket of six, which is
// also the chance that two fair draws share exactly k numbers, is figures::MatchLevelChances;
// the law of the sum over independent draws (or pairs of draws) figures::TotalMatchedChances.

// Holm's step-down adjustment of `ps` for having looked at all of them, in their order:
// the smallest becomes min(1, m p), the next min(1, (m - 1) p) but never below the one
// before, and so on.
std::vector<double> HolmAdjusted(std::span<const double> ps);

// The law of the number of adjacent pairs (draws t and t + 1 both holding the number) when
// `hits` hits are placed at random among `draws` draws: chances[r], r = 0..hits - 1.
std::vector<double> AdjacentPairChances(int draws, int hits);
// The two-sided p of `observed` in a law given as chances[0..]: the chance of every value
// no likelier than it.
double PointP(std::span<const double> chances, int observed);

// The exact two-sided p of the slope of a 0/1 series whose hits stand at `positions` (1..n
// within a period of n draws), given their number: the share of placings whose sum of
// positions lies at least as far from the mean k (n + 1) / 2.
double ExactSlopeP(int n, std::span<const int> positions);

// The counts of numbers 1..47 (index 0 unused) over `draws` fair draws: the scaled Pearson
// statistic (its chi-squared p with 46 df; the kind builder replaces it where the counts
// expect fewer than 5).
TestResult CountsTest(std::span<const int> counts, int draws);
// Pearson's test of `observed` against `chances` (summing to 1) times the observed total,
// adjacent cells pooled until each expects at least 5 (a short last pool joins the one
// before); its upper tail, one-sided. No p when fewer than two pooled cells remain.
TestResult PooledTest(std::span<const int> observed, std::span<const double> chances);
// The slope test of a fitted line with correlation `r` over `n` points; no p when the
// series has no spread (`hasSpread` false).
TestResult SlopeTest(double r, int n, bool hasSpread);

// "chi-squared 41.30, 46 df, p = 0.67": a test's figures, rounded as its test line shows
// them.
std::string TestFigures(const TestResult& test);

}  // namespace reports
