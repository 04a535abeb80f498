#include <algorithm>

#include "figures/ConjunctionFigures.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"

namespace reports {

namespace {

constexpr int kCompanions = 46;

// The greatest of the other numbers' counts (the screen's scale never goes below 1; this
// is the count itself, 0 when the number was not drawn).
int HighestCount(const figures::ConjunctionFigures& f, int number) {
    int highest = 0;
    for (int m = 1; m <= history::kHighestNumber; ++m) {
        if (m != number) {
            highest = std::max(highest, f.counts[static_cast<std::size_t>(m)]);
        }
    }
    return highest;
}

}  // namespace

Report ConjunctionReport(const history::DrawHistory& stores, int number, int period,
                         const std::string& record) {
    const figures::ConjunctionFigures f =
        figures::ConjunctionAnalyzerFigures(stores, number, period);
    const int draws = history::PeriodLength[static_cast<std::size_t>(period)];
    const double expected = f.drawn * kCompanionShare;

    Report report;
    report.kind = "conjunction";
    report.title = "Conjunction Analyzer";
    report.record = record;
    report.scope = "number " + std::to_string(number) + ", " + PeriodTitle(period) + " (" +
                   NewestDrawsText(stores, draws) + ")";
    report.facts = {{"number", "Tested number", Cell::Int(number)},
                    {"period", "Period", Cell::Int(period)},
                    {"drawn", "Drawn", Cell::Int(f.drawn)},
                    {"highest", "Highest count", Cell::Int(HighestCount(f, number))},
                    {"lowest", "Lowest count", Cell::Int(f.lowest)},
                    {"scale", "Scale (pixels per count)", Cell::Int(f.scale)},
                    {"step", "Label step", Cell::Int(f.step)}};

    Table table{"companions",
                "",
                {{"number", "Number"},
                 {"count", "Count"},
                 {"expected", "Expected"},
                 {"deviation", "Deviation"},
                 {"p", "p (binomial)"},
                 {"bar_top", "Bar top"}},
                {}};
    int extreme = 0;
    double extremeP = 2.0;
    for (int m = 1; m <= history::kHighestNumber; ++m) {
        if (m == number) {
            continue;
        }
        const int count = f.counts[static_cast<std::size_t>(m)];
        const double p = BinomialP(count, f.drawn, kCompanionShare);
        if (p < extremeP) {
            extreme = m;
            extremeP = p;
        }
        table.rows.push_back({Cell::Int(m), Cell::Int(count), Cell::Real(expected, 2),
                              Cell::Real(count - expected, 2), Cell::Real(p, 3),
                              Cell::Int(f.bars[static_cast<std::size_t>(m)].top)});
    }
    report.tables = {table};

    TestResult test;
    test.key = "most_extreme_companion";
    test.name = "binomial test of the most extreme companion, adjusted for 46 numbers";
    test.statisticName = "count";
    test.statisticDecimals = 0;
    const std::string name = "number " + std::to_string(number);
    const std::string periodName = PeriodInWords(period) + " (" + DrawCountText(draws) + ")";
    if (f.drawn == 0) {
        test.note = "the number was not drawn in the period";
        report.tests = {test};
        report.conclusion = "Number " + std::to_string(number) + " was not drawn in the " +
                            periodName +
                            ", so no other number was drawn beside it and there "
                            "is nothing to test.";
        return report;
    }
    const int extremeCount = f.counts[static_cast<std::size_t>(extreme)];
    test.statistic = extremeCount;
    test.p = Bonferroni(extremeP, kCompanions);
    test.note = "number " + std::to_string(extreme) + ", unadjusted " + FormatP(extremeP);
    report.tests = {test};
    // With one draw, the most uneven is one drawn in it.
    const std::string inDraws = f.drawn == 1 ? "in the only draw that held " + name
                                             : "in " + std::to_string(extremeCount) + " of the " +
                                                   DrawCountText(f.drawn) + " that held " + name;
    const std::string mostUneven = "the most uneven is number " + std::to_string(extreme) +
                                   ", drawn " + inDraws + ", where " + FormatFixed(expected, 2) +
                                   " is expected";
    report.conclusion =
        (WithinChance(*test.p) ? "The other numbers were drawn beside " + name +
                                     " about as often as chance would give: "
                               : "Some numbers were drawn beside " + name +
                                     " more or less often than chance usually gives: ") +
        mostUneven + ". " +
        TestSentence("binomial " + FormatP(extremeP) + " for number " + std::to_string(extreme) +
                         " alone, " + FormatP(*test.p) + " adjusted for the 46 numbers compared",
                     "at least one number this uneven", *test.p, true);
    return report;
}

}  // namespace reports
