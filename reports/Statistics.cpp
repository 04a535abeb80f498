/*
 * Computes the p-values behind the reports and words them as sentences. The distribution functions
 * take plain numbers; the test functions build a statistic from counts or a correlation, pass it
 * to them and return a result whose p stays empty when there is too little to test. The text
 * helpers expect a result that has a p and turn it into "about 3 times in 100".
 */
#include "reports/Statistics.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "reports/ReportWriters.h"

namespace reports {

namespace {

// Cells 0 to 98 hold one gap length each and cell 99 everything longer. GapChances spells the size
// out in its return type, so the two must change together.
constexpr int kGapCells = 100;
constexpr int kPooledGap = 99;
constexpr double kLeastExpected = 5.0;
// Outcomes whose chance equals the observed one's up to rounding count as no likelier.
constexpr double kTieTolerance = 1e-7;

}  // namespace

double ChiSquaredP(double statistic, double df) {
    // Written as a negation so that a NaN also gives 1, as does a statistic of zero, which means a
    // perfect fit.
    if (!(statistic > 0.0)) {
        return 1.0;
    }
    // The complement yields the upper tail directly; 1 minus the cdf would lose the digits of a
    // very small p.
    return boost::math::cdf(boost::math::complement(boost::math::chi_squared(df), statistic));
}

double StudentTP(double t, double df) {
    // SlopeTest passes an infinite t for a perfect line, which leaves no room for chance.
    if (!std::isfinite(t)) {
        return 0.0;
    }
    const boost::math::students_t distribution(df);
    // Doubles the upper tail at |t|, so rises and falls count alike; t = 0 gives 2 * 0.5 = 1.
    return std::min(1.0,
                    2.0 * boost::math::cdf(boost::math::complement(distribution, std::fabs(t))));
}

// Two-sided: adds up the chances of all outcomes no likelier than the observed one. For k = 0, n =
// 2, p = 0.5 the chances are 0.25, 0.5 and 0.25, and the first and last add up to 0.5.
double BinomialP(int k, int n, double p) {
    if (n <= 0) {
        return 1.0;
    }
    const boost::math::binomial distribution(n, p);
    const double observed = boost::math::pdf(distribution, k);
    double total = 0.0;
    for (int j = 0; j <= n; ++j) {
        const double chance = boost::math::pdf(distribution, j);
        if (chance <= observed * (1.0 + kTieTolerance)) {
            total += chance;
        }
    }
    return std::min(1.0, total);
}

std::array<double, 7> TicketMatchChances() {
    // Six numbers drawn from 47, of which the ticket's six are "successes".
    const boost::math::hypergeometric distribution(
        history::kNumbersPerDraw, history::kNumbersPerDraw, history::kHighestNumber);
    std::array<double, 7> chances{};
    for (unsigned k = 0; k <= 6; ++k) {
        chances[k] = boost::math::pdf(distribution, k);
    }
    return chances;
}

std::array<double, 100> GapChances() {
    std::array<double, kGapCells> chances{};
    double miss = 1.0;  // chance of g misses in a row
    for (int g = 0; g < kPooledGap; ++g) {
        chances[g] = miss * kShareOfNumber;
        miss *= 1.0 - kShareOfNumber;
    }
    // After 99 steps `miss` is the chance of 99 or more misses, exactly what the single cells
    // leave over, so the chances add up to 1.
    chances[kPooledGap] = miss;
    return chances;
}

TestResult CountsTest(std::span<const int> counts, int draws) {
    const double expected = draws * kShareOfNumber;
    double pearson = 0.0;
    // Counts are indexed by the number itself and entry 0 is skipped, so the span must reach the
    // highest number.
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const double deviation = counts[n] - expected;
        pearson += deviation * deviation / expected;
    }
    TestResult test;
    test.key = "counts";
    test.name = "chi-squared test of the 47 counts";
    test.statisticName = "chi-squared";
    // Six distinct numbers a draw make the counts vary less than independent ones. The raw sum
    // averages 47 * (1 - 6/47) = 41 in a fair draw, and the factor 46/41 lifts that to the 46
    // degrees of freedom.
    test.statistic = pearson * kCountsScale;
    test.df = history::kHighestNumber - 1;
    test.p = ChiSquaredP(test.statistic, *test.df);
    test.note = "scaled by 46/41 for six distinct numbers a draw";
    // At 6/47 a draw this applies below 40 draws: 39 give 4.98 expected, 40 give 5.11.
    if (expected < kLeastExpected) {
        test.note += "; under 5 expected a number: a rough guide only";
    }
    return test;
}

TestResult PooledTest(std::span<const int> observed, std::span<const double> chances) {
    const int total = std::accumulate(observed.begin(), observed.end(), 0);
    // Adjacent cells pooled from the first until each pool expects at least 5; a short
    // last pool joins the one before it.
    std::vector<double> pooledExpected, pooledObserved;
    double expected = 0.0, seen = 0.0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        // `chances` must be at least as long as `observed`. With 30 gaps at 6/47, cell 0 expects
        // 3.83 and cell 1 adds 3.34, so the first pool closes at 7.17 after two cells.
        expected += chances[i] * total;
        seen += observed[i];
        if (expected >= kLeastExpected) {
            pooledExpected.push_back(expected);
            pooledObserved.push_back(seen);
            expected = seen = 0.0;
        }
    }
    if (expected > 0.0 || seen > 0.0) {
        // When no pool was ever closed, an empty one is added so that back() is valid; the single
        // pool then fails the size check below.
        if (pooledExpected.empty()) {
            pooledExpected.push_back(0.0);
            pooledObserved.push_back(0.0);
        }
        pooledExpected.back() += expected;
        pooledObserved.back() += seen;
    }
    TestResult test;
    test.statisticName = "chi-squared";
    // One pool would leave zero degrees of freedom, so p stays empty and callers must check it.
    if (pooledExpected.size() < 2) {
        test.note = "only " + std::to_string(total) + " counted";
        return test;
    }
    double pearson = 0.0;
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
    if (!hasSpread) {
        test.note = "the number was drawn in none or all of the draws";
        return test;
    }
    const double rest = 1.0 - r * r;
    // With r = -0.2 and n = 27, t is -0.2 * sqrt(25 / 0.96) = -1.02. At r = 1 or -1 the divisor is
    // zero, so t becomes an infinity with r's sign. n must exceed 2.
    test.statistic = rest > 0.0 ? r * std::sqrt((n - 2) / rest) : std::copysign(INFINITY, r);
    test.p = StudentTP(test.statistic, *test.df);
    return test;
}

double Bonferroni(double p, int comparisons) {
    // Capped because the product can pass 1: 0.3 over five comparisons would be 1.5.
    return std::min(1.0, p * comparisons);
}

std::string TestFigures(const TestResult& test) {
    std::string figures =
        test.statisticName + " " + FormatFixed(test.statistic, test.statisticDecimals);
    if (test.df) {
        figures += ", " + FormatFixed(*test.df, 0) + " df";
    }
    return figures + ", " + FormatP(test.p.value_or(1.0));
}

// The limits sit just below the point where rounding gives one: 0.0095 is "once in 100", while
// 0.009 moves to the finer scale as "9 times in 1,000". From 0.995 up a count would read 100 in
// 100, so words replace it.
std::string HowOftenText(double p, bool upperBound) {
    const std::string about = upperBound ? "at most " : "about ";
    const auto times = [&](long count, const char* in) {
        return about + (count == 1 ? std::string("once") : std::to_string(count) + " times") +
               " in " + in;
    };
    if (p >= 0.995) {
        return upperBound ? "often" : "almost always";
    }
    if (p >= 0.0095) {
        return times(std::lround(100.0 * p), "100");
    }
    if (p >= 0.00095) {
        return times(std::lround(1000.0 * p), "1,000");
    }
    return "less than once in 1,000";
}

std::string TestSentence(const std::string& figures, const std::string& asFarAs, double p,
                         bool upperBound) {
    const std::string howOften = HowOftenText(p, upperBound);
    // Phrases with a count follow the verb's object, the bare adverbs go before "gives". The " in
    // " inside the phrase tells them apart, so new wordings in HowOftenText must keep to that.
    if (howOften.find(" in ") == std::string::npos) {  // "often", "almost always"
        return "Test: " + figures + "; a fair draw " + howOften + " gives " + asFarAs + ".";
    }
    return "Test: " + figures + "; a fair draw gives " + asFarAs + " " + howOften + ".";
}

bool WithinChance(double p) {
    // A p exactly at the level still counts as chance.
    return p >= kFairLevel;
}

}  // namespace reports
