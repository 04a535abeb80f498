// The tests of a fair draw against values worked out by hand (closed forms) or with SciPy,
// their calibration on fair records, and their verdicts on records made fair and unfair.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

#include "ReportFixtures.h"
#include "figures/Backtest.h"
#include "figures/ChartFigures.h"
#include "history/FairRecord.h"
#include "reports/KindReports.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace {

using reports::TestResult;

TEST(Statistics, DistributionsMatchClosedFormsAndSciPy) {
    // Chi-squared with 2 df: the upper tail is exp(-x / 2).
    EXPECT_NEAR(reports::ChiSquaredP(4.6, 2), std::exp(-2.3), 1e-12);
    EXPECT_NEAR(reports::ChiSquaredP(10, 2), std::exp(-5.0), 1e-12);
    EXPECT_EQ(reports::ChiSquaredP(0, 46), 1.0);
    // Student's t with 1 df is Cauchy: p = 1 - 2 atan(t) / pi; with 2 df p = 1 - t / sqrt(t^2 + 2).
    EXPECT_NEAR(reports::StudentTP(std::sqrt(3.0), 1), 1.0 / 3.0, 1e-12);
    EXPECT_NEAR(reports::StudentTP(-1.0, 1), 0.5, 1e-12);
    EXPECT_NEAR(reports::StudentTP(1.0, 2), 1.0 - 1.0 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(reports::StudentTP(1.0, 3), 0.39100221895577053, 1e-12);  // scipy t.sf x 2
    // Binomial, two-sided: every outcome no likelier than the observed one.
    EXPECT_NEAR(reports::BinomialP(0, 2, 0.5), 0.5, 1e-12);
    EXPECT_NEAR(reports::BinomialP(1, 2, 0.5), 1.0, 1e-12);
    EXPECT_NEAR(reports::BinomialP(2, 3, 0.1), 0.027 + 0.001, 1e-12);
    EXPECT_NEAR(reports::BinomialP(7, 25, 5.0 / 46.0), 0.014686039531473731, 1e-12);  // binomtest
}

TEST(Statistics, MatchLevelAndSharedNumberChancesAreExact) {
    const std::array<double, 7> match = figures::MatchLevelChances();
    // C(6, k) C(41, 6 - k) / C(47, 6), C(47, 6) = 10737573.
    const std::array<double, 7> ways = {4496388, 4496388, 1519050, 213200, 12300, 246, 1};
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_NEAR(match[k], ways[k] / 10737573.0, 1e-15) << k;
    }
    // Two pairs of consecutive draws: the convolution of the law with itself (numpy).
    const std::vector<double> two = figures::TotalMatchedChances(2);
    ASSERT_EQ(two.size(), 13u);
    EXPECT_NEAR(two[0], 0.17535384831117554, 1e-15);
    EXPECT_NEAR(two[3], 0.1351114288789285, 1e-15);
    EXPECT_NEAR(std::accumulate(two.begin(), two.end(), 0.0), 1.0, 1e-12);
}

// Against every placing enumerated (itertools.combinations).
TEST(Statistics, PlacingLawsMatchEnumeration) {
    const std::vector<double> pairs = reports::AdjacentPairChances(10, 4);
    ASSERT_EQ(pairs.size(), 4u);
    const std::array<double, 4> enumerated = {1.0 / 6, 0.5, 0.3, 1.0 / 30};
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_NEAR(pairs[r], enumerated[r], 1e-12) << r;
    }
    EXPECT_EQ(reports::AdjacentPairChances(10, 0), std::vector<double>{1.0});
    // Hits at 2, 11 and 12 of 12: 82 of the 220 placings lie as far from the mean sum.
    const std::array<int, 3> positions = {2, 11, 12};
    EXPECT_NEAR(reports::ExactSlopeP(12, positions), 82.0 / 220.0, 1e-12);
    const std::array<int, 1> middle = {6};  // 6 and 7 are equally near 6.5: all placings
    EXPECT_NEAR(reports::ExactSlopeP(12, middle), 1.0, 1e-12);
    // The point p of a law: every value no likelier than the one seen.
    const std::array<double, 4> law = {0.1, 0.4, 0.4, 0.1};
    EXPECT_NEAR(reports::PointP(law, 0), 0.2, 1e-12);
    EXPECT_NEAR(reports::PointP(law, 2), 1.0, 1e-12);
}

TEST(Statistics, HolmStepsDownAndNeverDecreases) {
    const std::array<double, 4> ps = {0.01, 0.04, 0.03, 0.2};
    // Sorted 0.01, 0.03, 0.04, 0.2: 4 x 0.01, 3 x 0.03, max(2 x 0.04, 0.09), 0.2.
    const std::vector<double> adjusted = reports::HolmAdjusted(ps);
    EXPECT_NEAR(adjusted[0], 0.04, 1e-12);
    EXPECT_NEAR(adjusted[2], 0.09, 1e-12);
    EXPECT_NEAR(adjusted[1], 0.09, 1e-12);
    EXPECT_NEAR(adjusted[3], 0.2, 1e-12);
    const std::array<double, 2> large = {0.6, 0.9};
    EXPECT_EQ(reports::HolmAdjusted(large)[0], 1.0);
}

TEST(Statistics, CountsTestScalesPearsonFor47Draws) {
    // 47 draws: 6 expected each. One number 12 above, two numbers 6 below: Pearson 36.
    figures::NumberCounts counts{};
    counts.fill(6);
    counts[0] = 0;
    counts[1] = 18;
    counts[2] = counts[3] = 0;
    TestResult test = reports::CountsTest(counts, 47);
    EXPECT_NEAR(test.statistic, 36.0 * 46.0 / 41.0, 1e-12);
    EXPECT_EQ(test.df, 46.0);
    EXPECT_NEAR(*test.p, 0.7054617082671425, 1e-12);  // scipy chi2.sf
    counts[1] = 30;
    counts[4] = counts[5] = 0;  // Pearson 96 + 24
    test = reports::CountsTest(counts, 47);
    EXPECT_NEAR(*test.p / 1.2591035998955414e-10, 1.0, 1e-8);
}

TEST(Statistics, SlopeTestUsesNMinusTwoDegrees) {
    const TestResult test = reports::SlopeTest(0.5, 5, true);  // t = 0.5 sqrt(3 / 0.75) = 1
    EXPECT_NEAR(test.statistic, 1.0, 1e-12);
    EXPECT_EQ(test.df, 3.0);
    EXPECT_NEAR(*test.p, 0.39100221895577053, 1e-12);
    EXPECT_FALSE(reports::SlopeTest(0.0, 12, false).p);
    EXPECT_EQ(*reports::SlopeTest(1.0, 12, true).p, 0.0);
}

// Six distinct numbers a draw: without the 46/41 scale fair records would average 41.
TEST(Statistics, ScaledCountsTestIsCalibratedOnFairRecords) {
    constexpr int kRecords = 2000;
    const std::vector<history::Draw> fair = history::FairRecord(7, kRecords * 208);
    double sum = 0.0;
    int rejected = 0;
    for (int r = 0; r < kRecords; ++r) {
        figures::NumberCounts counts{};
        for (const history::Draw& draw :
             std::span(fair).subspan(static_cast<std::size_t>(r) * 208, 208)) {
            for (const std::uint8_t n : draw)
                ++counts[n];
        }
        const TestResult test = reports::CountsTest(counts, 208);
        sum += test.statistic;
        rejected += *test.p < 0.05 ? 1 : 0;
    }
    EXPECT_NEAR(sum / kRecords, 46.0, 1.0);
    EXPECT_NEAR(static_cast<double>(rejected) / kRecords, 0.05, 0.02);
}

TEST(Statistics, FairRecordsAreReproducibleAndValid) {
    const std::vector<history::Draw> first = history::FairRecord(42, 300);
    EXPECT_EQ(first, history::FairRecord(42, 300));
    EXPECT_NE(first, history::FairRecord(43, 300));
    for (const history::Draw& draw : first) {
        EXPECT_TRUE(history::IsValidDraw(draw));
        EXPECT_TRUE(std::is_sorted(draw.begin(), draw.end()));
    }
}

struct Verdicts {
    double frequency, chart, skips, trend, regression, conjunction, overdue, patterns;
};

// Each report's verdict p: the adjusted p of its most extreme figure where it has one.
double VerdictP(const reports::Report& report) {
    for (const TestResult& test : report.tests) {
        if (test.adjustedP) {
            return *test.adjustedP;
        }
    }
    return report.tests.at(0).p.value_or(1.0);
}

Verdicts VerdictsOn(const std::vector<history::Draw>& record) {
    const history::DrawHistory stores(record);
    const int last = stores.TotalDraws - 1;
    return {VerdictP(reports::FrequencyReport(stores, 1, "")),
            VerdictP(reports::ChartReport(stores, last, "")),
            VerdictP(reports::SkipsReport(stores, 1, 6, "")),
            VerdictP(reports::TrendReport(stores, 1, 0, "")),
            VerdictP(reports::RegressionReport(stores, 1, "")),
            VerdictP(reports::ConjunctionReport(stores, 2, 1, "")),
            VerdictP(reports::OverdueReport(stores, "", 1000, 5)),
            VerdictP(reports::PatternsReport(stores, 1, ""))};
}

TEST(Statistics, AnUnfairRecordIsRejectedAndAFairOneIsNot) {
    const Verdicts unfair = VerdictsOn(UnfairRecord(625, 11));
    // Number 1 in 48 of the newest 208 draws: p = 0.002 adjusted for the 47 numbers.
    EXPECT_LT(unfair.frequency, reports::kFairLevel);
    EXPECT_LT(unfair.chart, 0.001);
    EXPECT_LT(unfair.skips, 0.001);
    EXPECT_LT(unfair.trend, 0.001);

    const Verdicts fair = VerdictsOn(history::FairRecord(12, 625));
    for (const double p : {fair.frequency, fair.chart, fair.skips, fair.trend, fair.regression,
                           fair.conjunction, fair.overdue, fair.patterns}) {
        EXPECT_GE(p, 0.01);
    }
}

}  // namespace
