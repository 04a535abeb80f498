/*
 * Builds the regression report of one number. The figures layer supplies both the rows shown on
 * screen and the hit of each recent draw, and PeriodSlopeTests turns those same hits into one
 * slope test per period. The tests then feed the table, the Holm column, the verdict and the
 * closing note. A period that cannot be tested keeps its table row and its test entry but takes no
 * part in the comparisons. Both ways out pass through FinishReport before the report is returned.
 */
#include <algorithm>
#include <vector>

#include "figures/RegressionFigures.h"
#include "history/DrawsText.h"
#include "reports/ChanceSimulations.h"
#include "reports/CountsFindings.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/PeriodSlopes.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace reports {

namespace {

// Keeps what stands before the first " - " of the title. A title without that mark is kept whole,
// since find then gives npos and substr runs to the end.
std::string PeriodName(int period) {
    const std::string title = PeriodTitle(period);
    return title.substr(0, title.find(" - "));
}

// The sign of t alone picks the word, so a t of exactly 0 reads as a rise.
std::string TrendText(const PeriodSlope& slope) {
    return std::string(slope.t < 0.0 ? "a fall" : "a rise") + " over the " +
           PeriodInWords(slope.period) + " (drawn " + TimesText(slope.hits) + " in " +
           history::DrawsText(slope.draws) + ")";
}

}  // namespace

Report RegressionReport(const history::DrawHistory& stores, int number,
                        const ReportRecord& record) {
    const figures::RegressionFigures f = figures::RegressionAnalyzerFigures(stores, number);
    HitRows hit{};
    // Rows count from 1 up to and including kRecentSlots, so slot 0 of both arrays is unused and
    // keeps its initial value here.
    for (int row = 1; row <= history::kRecentSlots; ++row) {
        hit[static_cast<std::size_t>(row)] = f.hit[static_cast<std::size_t>(row)];
    }
    const std::array<PeriodSlope, kPeriods> slopes = PeriodSlopeTests(hit);

    Report report;
    report.kind = "regression";
    report.title = "Regression Analyzer";
    report.record = record.name;
    report.scope = "number " + std::to_string(number) + ", five periods of the newest 208 draws (" +
                   NewestDrawsText(stores, history::kRecentSlots) + ")";
    report.facts = {
        {"number", "Tested number", Cell::Int(number)},
        {"hits", "Drawn in the newest 208 draws", Cell::Int(static_cast<int>(f.hitRows.size()))},
        {"expected_frequency", "Expected frequency (%)",
         Cell::Real(figures::kExpectedFrequency, 2)}};

    // The two lists run in step: ps[k] is the p of slopes[tested[k]]. If only the second period is
    // untested, tested holds 0, 2, 3, 4 and ps[1] belongs to slopes[2].
    std::vector<double> ps;
    std::vector<std::size_t> tested;
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        if (slopes[i].tested) {
            ps.push_back(slopes[i].p);
            tested.push_back(i);
        }
    }
    // Only the tests that were made count in the adjustment. The table below relies on the result
    // having the order of ps.
    const std::vector<double> holm = HolmAdjusted(ps);
    const SimulatedPeriods& simulated = SimulatePeriods();

    // Columns marked true go to CSV and JSON only. The text report gives the expected frequency
    // among its facts, and t and the method in its test lines.
    Table table{"periods",
                "",
                {{"period", "Period"},
                 {"draws", "Draws"},
                 {"hits", "Hits"},
                 {"factor", "Factor"},
                 {"correlation", "Cor"},
                 {"determination", "Det %"},
                 {"frequency", "Freq %"},
                 {"expected", "Exp %", true},
                 {"t", "t", true},
                 {"p", "p"},
                 {"p_holm", "Holm"},
                 {"p_method", "p from", true}},
                {}};
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        const PeriodSlope& slope = slopes[i];
        const figures::RegressionRow& row = f.rows[i];
        // Position of this period among the tested ones, needed to find its Holm value. For an
        // untested period it is end(), so it may be used only where `has` is true.
        const auto at = std::find(tested.begin(), tested.end(), i);
        TestResult test;
        test.key = "slope_period_" + std::to_string(slope.period);
        test.name = "slope, " + PeriodName(slope.period);
        test.statisticName = "t";
        // A fitted line uses up two degrees of freedom, its level and its slope: 208 draws leave
        // 206.
        test.df = slope.draws - 2;
        test.sided = "two-sided";
        test.method = slope.exact
                          ? "exact given its " + std::to_string(slope.hits) +
                                (slope.hits == 1 ? " hit" : " hits") + ", fewer than 5 expected"
                          : "t approximation";
        if (slope.tested) {
            test.statistic = slope.t;
            test.p = slope.p;
        } else {
            // Hits that never vary give no slope, so an untested period with any hit is described
            // as drawn in all its draws. The p stays empty, which makes the writers say "no test"
            // with this note.
            test.note = "number " + std::to_string(number) +
                        (slope.hits == 0 ? " was drawn in none of these " : " was drawn in all ") +
                        history::DrawsText(slope.draws);
        }
        report.tests.push_back(test);
        const bool has = slope.tested;
        // The twelve cells must keep the order of the columns declared above, because the writers
        // match them by position. The correlation cells depend on the figures row, the last four
        // on the slope test, so either group can be missing without the other.
        table.rows.push_back(
            {Cell::Text(PeriodName(slope.period)), Cell::Int(slope.draws), Cell::Int(slope.hits),
             Cell::Real(row.factor, 2),
             row.hasCorrelation ? Cell::Real(row.correlation, 4) : Cell::None(),
             row.hasCorrelation ? Cell::Real(row.determination, 3) : Cell::None(),
             Cell::Real(row.frequency, 2), Cell::Real(figures::kExpectedFrequency, 2),
             has ? Cell::Real(slope.t, 2) : Cell::None(), has ? Cell::P(slope.p) : Cell::None(),
             has ? Cell::P(holm[static_cast<std::size_t>(at - tested.begin())]) : Cell::None(),
             has ? Cell::Text(slope.exact ? "exact" : "t") : Cell::None()});
    }
    report.tables = {table};

    const std::string name = "Number " + std::to_string(number);
    // First and last draw as indexes from 0, both included: with 1000 draws and 208 slots they are
    // 792 and 999.
    const CoveredDraws covered{"regression", number, 0, stores.TotalDraws - history::kRecentSlots,
                               stores.TotalDraws - 1};
    // Must come before the minimum is taken, since ps is empty here and min_element would return
    // an end iterator that cannot be read.
    if (tested.empty()) {
        report.conclusion = name + " was drawn in " + (slopes.front().hits == 0 ? "none" : "all") +
                            " of the 208 draws, so it has no rise or fall to test.";
        FinishReport(report, record, covered, stores.TotalDraws);
        return report;
    }
    const double least = *std::min_element(ps.begin(), ps.end());
    std::vector<std::size_t> strongest;
    for (const std::size_t i : tested) {
        // The tolerance is relative, so p-values that differ only by rounding count as tied
        // however small they are. The least one always passes, so strongest is never empty.
        if (slopes[i].p <= least * (1.0 + kTieTolerance)) {
            strongest.push_back(i);
        }
    }
    // The least p was picked out of several, so it is compared with the least p of each simulated
    // record, not with a single test's p.
    const double adjusted = ShareAtMost(simulated.leastP, least);
    // The tests were added one per slope in the same order, so an index into slopes also fits
    // report.tests. The reference is used until the conclusion is built, so no test may be added
    // before then.
    TestResult& first = report.tests[strongest.front()];
    first.adjustedP = adjusted;
    first.adjustment = "the most extreme of the five periods in " +
                       WithThousands(kSimulatedRecords) + " simulated fair records";
    std::vector<std::string> trends;
    for (const std::size_t i : strongest) {
        trends.push_back(TrendText(slopes[i]));
    }
    const bool several = strongest.size() > 1;
    const PeriodSlope& slope = slopes[strongest.front()];
    // With tied periods the first one's method, t and degrees of freedom stand for them all, while
    // the trends list names each.
    const std::string figures = slope.exact ? "exact given the hits, " + FormatP(least)
                                            : "t " + FormatFixed(slope.t, 2) + ", " +
                                                  std::to_string(slope.draws - 2) + " df, " +
                                                  FormatP(least);
    report.conclusion =
        "The strongest evidence of a rise or fall in the draws of number " +
        std::to_string(number) + ", " + ListText(trends) + ", " + (several ? "are " : "is ") +
        std::string(TierWords(TierOf(adjusted))) + ". Test: the slope of the hits, two-sided, " +
        figures + (several ? " for each period alone, " : " for that period alone, ") +
        FormatP(adjusted) + " adjusted for the five periods compared (" + first.adjustment +
        "); a fair draw gives a trend at least this strong in one of five periods " +
        HowOftenText(adjusted, false, kSimulatedRecords) + ".";
    // These are counts of periods per record, not shares of records. The second limit lies a
    // little under kFairLevel, so that a p equal to the level up to rounding is not counted as
    // below it.
    report.notes.push_back(
        "By chance alone " + AboutText(PerRecordAtMost(simulated.allP, least)) +
        " of the five periods of a fair record show a trend this strong, and " +
        AboutText(PerRecordAtMost(simulated.allP, kFairLevel * (1.0 - 2 * kTieTolerance))) +
        " one below the 1-in-100 level.");
    FinishReport(report, record, covered, stores.TotalDraws);
    return report;
}

}  // namespace reports
