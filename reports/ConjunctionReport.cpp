#include <algorithm>

#include "figures/ConjunctionFigures.h"
#include "figures/FairRange.h"
#include "history/DrawsText.h"
#include "reports/ChanceSimulations.h"
#include "reports/CountsFindings.h"
#include "reports/DrawSelection.h"
#include "reports/ExtremeCounts.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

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
                         const ReportRecord& record) {
    const figures::ConjunctionFigures f =
        figures::ConjunctionAnalyzerFigures(stores, number, period);
    const int draws = history::PeriodLength[static_cast<std::size_t>(period)];
    const double expected = f.drawn * kCompanionShare;
    const figures::CountRange fair = figures::ConjunctionFairRange(f);

    Report report;
    report.kind = "conjunction";
    report.title = "Conjunction Analyzer";
    report.record = record.name;
    report.scope = "number " + std::to_string(number) + ", " + PeriodTitle(period) + " (" +
                   NewestDrawsText(stores, draws) + ")";
    report.facts = {{"number", "Tested number", Cell::Int(number)},
                    {"period", "Period", Cell::Int(period)},
                    {"drawn", "Drawn", Cell::Int(f.drawn)},
                    {"highest", "Highest count", Cell::Int(HighestCount(f, number))},
                    {"lowest", "Lowest count", Cell::Int(f.lowest)},
                    {"fair_range_low", "Fair range (95 of 100 counts) from", Cell::Int(fair.lower)},
                    {"fair_range_high", "Fair range to", Cell::Int(fair.upper)},
                    {"scale", "Scale (pixels per count)", Cell::Int(f.scale), true},
                    {"step", "Label step", Cell::Int(f.labelStep), true}};

    std::vector<int> companions, counts;
    for (int m = 1; m <= history::kHighestNumber; ++m) {
        if (m != number) {
            companions.push_back(m);
            counts.push_back(f.counts[static_cast<std::size_t>(m)]);
        }
    }
    const ExtremeCounts extreme = FindExtremeCounts(
        counts, f.drawn, kCompanionShare, f.drawn > 1 ? &SimulateCompanions(f.drawn) : nullptr,
        WithThousands(kSimulatedRecords) + " simulated fair records of " +
            history::DrawsText(f.drawn) + " holding number " + std::to_string(number));

    Table table{"companions",
                "",
                {{"number", "Number"},
                 {"count", "Count"},
                 {"expected", "Expected"},
                 {"deviation", "Deviation"},
                 {"p", "p (binomial)"},
                 {"p_holm", "Holm"},
                 {"bar_top", "Bar top", true}},
                {}};
    for (std::size_t i = 0; i < companions.size(); ++i) {
        table.rows.push_back({Cell::Int(companions[i]), Cell::Int(counts[i]),
                              Cell::Real(expected, 2), Cell::Real(counts[i] - expected, 2),
                              Cell::P(extreme.ownP[i]), Cell::P(extreme.holmP[i]),
                              Cell::Int(f.bars[static_cast<std::size_t>(companions[i])].top)});
    }
    report.tables = {table};

    TestResult test;
    test.key = "most_extreme_companion";
    test.name = "binomial test of the most uneven companion";
    test.statisticName = "count";
    test.statisticDecimals = 0;
    test.sided = "two-sided";
    test.method = "exact";
    const std::string name = "number " + std::to_string(number);
    const std::string periodName = PeriodInWords(period) + " (" + history::DrawsText(draws) + ")";
    const CoveredDraws covered{"conjunction", number, period, stores.TotalDraws - draws,
                               stores.TotalDraws - 1};
    if (f.drawn <= 1) {
        test.note = f.drawn == 0 ? "the number was not drawn in the period"
                                 : "the number was drawn in one draw of the period";
        report.tests = {test};
        report.conclusion =
            f.drawn == 0
                ? "Number " + std::to_string(number) + " was not drawn in the " + periodName +
                      ", so no other number was drawn beside it and there is nothing "
                      "to test."
                : "Number " + std::to_string(number) + " was drawn in only one of the " +
                      history::DrawsText(draws) + " of the " + PeriodInWords(period) +
                      ": its companions are that draw's five other numbers, as in any "
                      "draw, so there is nothing to test.";
        FinishReport(report, record, covered, stores.TotalDraws);
        return report;
    }
    std::vector<int> extremeNumbers, extremeCounts;
    for (const std::size_t i : extreme.extreme) {
        extremeNumbers.push_back(companions[i]);
        extremeCounts.push_back(counts[i]);
    }
    test.statistic = extremeCounts.front();
    test.p = extreme.leastP;
    test.adjustedP = extreme.adjustedP;
    test.adjustment = extreme.adjustment;
    test.note = NumbersText(extremeNumbers);
    report.tests = {test};

    const bool several = extremeNumbers.size() > 1;
    const std::string inDraws = f.drawn == 1
                                    ? "the only draw that held " + name
                                    : "the " + history::DrawsText(f.drawn) + " that held " + name;
    report.conclusion =
        std::string(several ? "The most uneven companions of " : "The most uneven companion of ") +
        name + " in the " + history::DrawsText(draws) + " of the " + PeriodInWords(period) + " (" +
        ExtremeItemsText(extremeNumbers, extremeCounts, "drawn") + " in " + inDraws + ", where " +
        ExpectedText(expected) + " is expected) " + (several ? "are " : "is ") +
        std::string(TierWords(TierOf(extreme.adjustedP))) + ". Test: binomial, two-sided, " +
        FormatP(extreme.leastP) +
        (several ? " for each of them alone, "
                 : " for " + NumbersText(extremeNumbers) + " alone, ") +
        FormatP(extreme.adjustedP) + " adjusted for the 46 numbers compared (" +
        extreme.adjustment + "); a fair draw gives companions at least this uneven " +
        HowOftenText(extreme.adjustedP, false, kSimulatedRecords) + ".";
    report.notes.push_back("By chance alone a fair draw puts " + AboutText(extreme.expectedAsFar) +
                           " of the 46 other numbers this far off beside " + name + ", and " +
                           AboutText(extreme.expectedFlagged) +
                           " of them below the 1-in-100 level.");
    int within = 0;
    for (const int count : counts) {
        within += count >= fair.lower && count <= fair.upper ? 1 : 0;
    }
    report.notes.push_back(FairRangeNote(fair, f.drawn, "companions' counts", within, kCompanions));
    FinishReport(report, record, covered, stores.TotalDraws);
    return report;
}

}  // namespace reports
