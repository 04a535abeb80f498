#include <algorithm>

#include "analyses/figures/RegressionFigures.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"

namespace reports {

namespace {

constexpr int kPeriods = 5;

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
    const TestResult* strongest = nullptr;
    for (const figures::RegressionRow& row : f.rows) {
        const int hits =
            static_cast<int>(std::count_if(f.hitRows.begin(), f.hitRows.end(),
                                           [&](int hitRow) { return hitRow >= row.firstRow; }));
        TestResult test = SlopeTest(row.correlation, row.draws, row.hasCorrelation);
        test.key = "slope_period_" + std::to_string(row.period);
        test.name = "slope, " + PeriodName(row.period);
        report.tests.push_back(test);
        table.rows.push_back({Cell::Text(PeriodName(row.period)), Cell::Int(row.draws),
                              Cell::Int(hits), Cell::Real(row.factor, 2),
                              row.hasCorrelation ? Cell::Real(row.correlation, 4) : Cell::None(),
                              row.hasCorrelation ? Cell::Real(row.determination, 3) : Cell::None(),
                              Cell::Real(row.frequency, 2),
                              Cell::Real(figures::kExpectedFrequency, 2),
                              test.p ? Cell::Real(test.statistic, 2) : Cell::None(),
                              test.p ? Cell::Real(*test.p, 3) : Cell::None()});
    }
    for (const TestResult& test : report.tests) {
        if (test.p && (strongest == nullptr || *test.p < *strongest->p)) {
            strongest = &test;
        }
    }
    report.tables = {table};
    if (strongest == nullptr) {
        report.conclusion =
            "The number was drawn in none of the 208 draws (or in all of them), "
            "so there is no trend to test.";
        return report;
    }
    const double adjusted = Bonferroni(*strongest->p, kPeriods);
    report.conclusion = FairnessSentence(
        "The trends are", adjusted,
        "strongest in " + strongest->name.substr(strongest->name.find(", ") + 2) + ": " +
            TestFigures(*strongest) + "; " + FormatP(adjusted) + " for five periods");
    return report;
}

}  // namespace reports
