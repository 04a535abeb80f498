/*
 * Turns one number's regression figures into a report: one table row and one slope test per
 * period, then a conclusion about the strongest trend. The figures arrive finished; the loop over
 * the periods adds each period's hit count and test while it tracks the smallest p. The rows, the
 * tests and the hit counts share one index, and the conclusion relies on that. Because the
 * strongest period is picked from five, its p is adjusted before it is judged.
 */
#include <algorithm>
#include <vector>

#include "figures/RegressionFigures.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"

namespace reports {

namespace {

// Used only as the multiplier of the p adjustment; the texts below spell out "five" themselves, so
// both must change with the number of rows.
constexpr int kPeriods = 5;

// Keeps the part of the title before " - ". A title without that separator comes back whole, since
// substr accepts npos as a length.
std::string PeriodName(int period) {
    const std::string title = PeriodTitle(period);
    return title.substr(0, title.find(" - "));
}

}  // namespace

Report RegressionReport(const history::DrawHistory& stores, int number, const std::string& record) {
    const figures::RegressionFigures f = figures::RegressionAnalyzerFigures(stores, number);

    Report report;
    report.kind = "regression";
    report.title = "Regression Analyzer";
    report.record = record;
    report.scope = "number " + std::to_string(number) + ", five periods of the newest 208 draws (" +
                   NewestDrawsText(stores, history::kRecentSlots) + ")";
    report.facts = {
        {"number", "Tested number", Cell::Int(number)},
        {"hits", "Drawn in the newest 208 draws", Cell::Int(static_cast<int>(f.hitRows.size()))},
        {"expected_frequency", "Expected frequency (%)",
         Cell::Real(figures::kExpectedFrequency, 2)}};

    Table table{"periods",
                "",
                {{"period", "Period"},
                 {"draws", "Draws"},
                 {"hits", "Hits"},
                 {"factor", "Factor"},
                 {"correlation", "Cor"},
                 {"determination", "Det %"},
                 {"frequency", "Freq %"},
                 {"expected", "Exp %"},
                 {"t", "t"},
                 {"p", "p"}},
                {}};
    // The steepest trend: the period whose slope test has the smallest p.
    std::size_t strongest = f.rows.size();
    // Grows in step with f.rows and report.tests, one entry per period, so `strongest` can index
    // all three.
    std::vector<int> hitsOf;
    for (const figures::RegressionRow& row : f.rows) {
        // Hits from the period's first row onward count, so a hit in the newest rows counts in
        // several periods.
        const int hits =
            static_cast<int>(std::count_if(f.hitRows.begin(), f.hitRows.end(),
                                           [&](int hitRow) { return hitRow >= row.firstRow; }));
        TestResult test = SlopeTest(row.correlation, row.draws, row.hasCorrelation);
        test.key = "slope_period_" + std::to_string(row.period);
        test.name = "slope, " + PeriodName(row.period);
        // No p means the hits have no spread, and the hit count tells which case it is: zero is
        // none of the draws, otherwise all of them.
        if (!test.p) {
            test.note = "number " + std::to_string(number) +
                        (hits == 0 ? " was drawn in none of these " : " was drawn in all ") +
                        DrawCountText(row.draws);
        } else if (strongest == f.rows.size() || *test.p < *report.tests[strongest].p) {
            // Taken before the push below, so it is the index this test is about to get. The
            // comparison is strict, so on equal p the earlier period stays.
            strongest = report.tests.size();
        }
        report.tests.push_back(test);
        hitsOf.push_back(hits);
        table.rows.push_back({Cell::Text(PeriodName(row.period)), Cell::Int(row.draws),
                              Cell::Int(hits), Cell::Real(row.factor, 2),
                              row.hasCorrelation ? Cell::Real(row.correlation, 4) : Cell::None(),
                              row.hasCorrelation ? Cell::Real(row.determination, 3) : Cell::None(),
                              Cell::Real(row.frequency, 2),
                              Cell::Real(figures::kExpectedFrequency, 2),
                              test.p ? Cell::Real(test.statistic, 2) : Cell::None(),
                              test.p ? Cell::Real(*test.p, 3) : Cell::None()});
    }
    report.tables = {table};
    const std::string name = "Number " + std::to_string(number);
    // `strongest` still at its starting value means no period had a testable slope. The text then
    // speaks of the whole window through the first row's hits, so at least one row is required.
    if (strongest == f.rows.size()) {
        report.conclusion = name + " was drawn in " + (hitsOf.front() == 0 ? "none" : "all") +
                            " of the 208 draws, so it has no rise or fall to test.";
        return report;
    }
    const TestResult& test = report.tests[strongest];
    const figures::RegressionRow& row = f.rows[strongest];
    // The smallest of five p-values is low by chance more often than a single one. A smallest p of
    // 0.012 becomes 0.06, and that figure decides the wording.
    const double adjusted = Bonferroni(*test.p, kPeriods);
    // The direction comes from the sign of t; a t of exactly zero reads as a rise.
    const std::string trend = std::string(test.statistic < 0.0 ? "a fall" : "a rise") +
                              " over the " + PeriodInWords(row.period) + " (drawn " +
                              std::to_string(hitsOf[strongest]) + " times in " +
                              DrawCountText(row.draws) + ")";
    report.conclusion =
        (WithinChance(adjusted)
             ? name + " shows no rise or fall beyond what chance would give; the steepest is " +
                   trend + ". "
             : name + " shows a rise or fall beyond what chance usually gives: " + trend + ". ") +
        TestSentence(TestFigures(test) + ", or " + FormatP(adjusted) +
                         " adjusted for the five periods compared",
                     "a trend at least this steep in one of five periods", adjusted, true);
    return report;
}

}  // namespace reports
