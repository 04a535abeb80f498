#pragma once
// The tests of a fair draw beside the reports' figures. A fair draw takes 6 distinct numbers
// of 47, each set equally likely, independently of every earlier draw. Distributions come
// from Boost.Math; nothing here computes a special function of its own.
//
// What each test assumes, and why:
//   - Counts of the 47 numbers over D draws: Pearson's statistic, scaled by 46/41. Six
//     distinct numbers per draw make the counts less spread than 6D independent picks
//     would (variance D(6/47)(41/47) each, summing to a constraint of rank 46), so the
//     unscaled statistic follows (41/46) chi-squared(46); the scaled one chi-squared(46).
//   - A companion's count over the `drawn` draws with the tested number: binomial with
//     p = 5/46; the most extreme of 46 companions is adjusted for the 46 comparisons.
//   - A regression slope of a 0/1 hit series on time: Student's t with n - 2 df.
//   - Gaps between appearances: independent and geometric with p = 6/47. The gap still open
//     after the last appearance (counted only when it is at least 1) is taken as one more;
//     one gap among many, a small approximation.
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
constexpr double kFairLevel = 0.01;           // below this p, "unlikely under a fair draw"

// Upper tail of chi-squared with `df` degrees of freedom at `statistic`.
double ChiSquaredP(double statistic, double df);
// Two-sided p of Student's t with `df` degrees of freedom.
double StudentTP(double t, double df);
// Two-sided binomial p of `k` successes in `n` trials of chance `p`: the total chance of
// every outcome no likelier than `k` (the usual exact test).
double BinomialP(int k, int n, double p);
// The chance that a fair draw matches exactly k (0..6) numbers of a ticket of six.
std::array<double, 7> TicketMatchChances();
// The chance of a gap of g draws (0..98) between two appearances, and of 99 or more (99).
std::array<double, 100> GapChances();

// The counts of numbers 1..47 (index 0 unused) over `draws` fair draws: the scaled Pearson
// test with 46 df.
TestResult CountsTest(std::span<const int> counts, int draws);
// Pearson's test of `observed` against `chances` (summing to 1) times the observed total,
// with adjacent cells pooled until each expects at least 5; no p when fewer than two
// pooled cells remain.
TestResult PooledTest(std::span<const int> observed, std::span<const double> chances);
// The slope test of a fitted line with correlation `r` over `n` points; no p when the
// series has no spread (`hasSpread` false).
TestResult SlopeTest(double r, int n, bool hasSpread);

// Adjusts the smallest of `comparisons` p-values for having looked at all of them.
double Bonferroni(double p, int comparisons);

// "chi-squared 41.30, 46 df, p = 0.67": a test's figures, rounded as its test line shows
// them.
std::string TestFigures(const TestResult& test);
// How often a fair draw gives figures at least as far from the expected ones, in words:
// "about 67 times in 100", "about 4 times in 1,000", "less than once in 1,000", "almost
// always" (p = 1.00), "often" (an adjusted p of 1.00). An adjusted p is an upper bound, so
// `upperBound` says "at most" instead of "about".
std::string HowOftenText(double p, bool upperBound = false);
// The closing sentence's second half: "Test: FIGURES; a fair draw gives AS_FAR_AS HOW_OFTEN."
// ("Test: chi-squared 37.59, 46 df, p = 0.81; a fair draw gives counts at least this uneven
// about 81 times in 100.")
std::string TestSentence(const std::string& figures, const std::string& asFarAs, double p,
                         bool upperBound = false);
// True when p is at or above kFairLevel: the figures are within what chance gives.
bool WithinChance(double p);

}  // namespace reports
