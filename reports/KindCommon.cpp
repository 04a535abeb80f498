#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

#include "figures/PeriodTitles.h"
#include "history/DrawsText.h"
#include "reports/ChanceSimulations.h"
#include "reports/CountsFindings.h"
#include "reports/DrawSelection.h"
#include "reports/ExtremeCounts.h"
#include "reports/KindReports.h"
#include "reports/ManyScreens.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace reports {

std::string PeriodTitle(int period) {
    return std::string(figures::PeriodTitle(period));
}

std::string PeriodInWords(int period) {
    std::string title(figures::PeriodName(period));
    for (char& c : title) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return title;
}

std::string NewestDrawsText(const history::DrawHistory& stores, int draws) {
    return DrawSpanText(stores.TotalDraws - draws, stores.TotalDraws - 1);
}

std::string AboutText(double expected) {
    if (expected < 0.005) {
        return "none";
    }
    return "about " + FormatFixed(expected, expected >= 1.0 ? 1 : 2);
}

std::string ExtremeItemsText(const std::vector<int>& numbers, const std::vector<int>& counts,
                             const std::string& verb) {
    // Counts in the order they first appear, each with its numbers.
    std::vector<std::pair<int, std::vector<int>>> groups;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == counts[i]; });
        if (group == groups.end()) {
            groups.push_back({counts[i], {numbers[i]}});
        } else {
            group->second.push_back(numbers[i]);
        }
    }
    std::vector<std::string> parts;
    for (const auto& [count, items] : groups) {
        std::string part = NumbersText(items) +
                           (count == 0 ? ", never " + verb : ", " + verb + " " + TimesText(count));
        if (items.size() > 1 && count > 0) {
            part += " each";
        }
        parts.push_back(part);
    }
    return ListText(parts);
}

std::string FairRangeNote(const figures::CountRange& range, int draws, const std::string& what,
                          int within, int shown) {
    return "The fair range: a fair draw puts 95 of 100 " + what + " over " +
           history::DrawsText(draws) + " between " + std::to_string(range.lower) + " and " +
           std::to_string(range.upper) +
           " (the binomial quantiles at 2.5% and 97.5%, \"Show Fair Range\" on the screen); " +
           std::to_string(within) + " of the " + std::to_string(shown) + " shown lie in it.";
}

namespace {

Table CountsTable(const figures::NumberCounts& counts, const figures::NumberBars& bars, int draws,
                  const ExtremeCounts& extreme) {
    const double expected = draws * kShareOfNumber;
    Table table{"counts",
                "",
                {{"number", "Number"},
                 {"count", "Count"},
                 {"expected", "Expected"},
                 {"deviation", "Deviation"},
                 {"p", "p (binomial)"},
                 {"p_holm", "Holm"},
                 {"bar_top", "Bar top", true}},
                {}};
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        const int count = counts[static_cast<std::size_t>(n)];
        table.rows.push_back({Cell::Int(n), Cell::Int(count), Cell::Real(expected, 2),
                              Cell::Real(count - expected, 2), Cell::P(extreme.ownP[i]),
                              Cell::P(extreme.holmP[i]),
                              Cell::Int(bars[static_cast<std::size_t>(n)].top)});
    }
    return table;
}

// The chi-squared test of all 47 counts; its p simulated where a number expects fewer than 5.
TestResult AllCountsTest(const figures::NumberCounts& counts, int draws) {
    TestResult test = CountsTest(counts, draws);
    if (draws * kShareOfNumber < kLeastExpected) {
        test.p = ShareAtLeast(SimulateCounts(draws).pearson, test.statistic);
        test.method = "simulated";
        test.note += "; p from " + WithThousands(kSimulatedRecords) +
                     " simulated fair records (a number expects fewer than 5)";
    }
    return test;
}

std::string NothingToTest(int draws) {
    if (draws == 1) {
        return "Over one draw there is nothing to test: every draw, fair or not, gives six "
               "numbers drawn once and 41 not at all.";
    }
    return "Over two draws there is nothing to test: any two draws give counts of 0, 1 and 2 "
           "only, as a fair draw does.";
}

}  // namespace

void SetCountsFindings(Report& report, const figures::NumberCounts& counts,
                       const figures::NumberBars& bars, int draws, const std::string& scope,
                       const figures::CountRange& fairRange) {
    const std::span<const int> numbers(counts.begin() + 1, counts.end());
    const bool simulate = draws <= kLongestSimulatedCounts;
    const ExtremeCounts extreme = FindExtremeCounts(
        numbers, draws, kShareOfNumber, simulate ? &SimulateCounts(draws).extremes : nullptr,
        WithThousands(kSimulatedRecords) + " simulated fair records of " +
            history::DrawsText(draws));
    report.tables = {CountsTable(counts, bars, draws, extreme)};

    std::vector<int> extremeNumbers, extremeCounts;
    for (const std::size_t i : extreme.extreme) {
        extremeNumbers.push_back(static_cast<int>(i) + 1);
        extremeCounts.push_back(numbers[i]);
    }
    const double expected = draws * kShareOfNumber;
    const bool testable = draws > 2;
    TestResult mostUneven;
    mostUneven.key = "most_uneven_number";
    mostUneven.name = "binomial test of the most uneven count";
    mostUneven.statisticName = "count";
    mostUneven.statisticDecimals = 0;
    mostUneven.sided = "two-sided";
    mostUneven.method = "exact";
    if (testable) {
        mostUneven.statistic = extremeCounts.front();
        mostUneven.p = extreme.leastP;
        mostUneven.adjustedP = extreme.adjustedP;
        mostUneven.adjustment = extreme.adjustment;
        mostUneven.note = NumbersText(extremeNumbers);
    } else {
        mostUneven.note = "nothing to test over " + history::DrawsText(draws);
    }
    TestResult all = AllCountsTest(counts, draws);
    if (!testable) {
        all.p.reset();
        all.note = "nothing to test over " + history::DrawsText(draws);
    }
    report.tests = {mostUneven, all};

    if (!testable) {
        report.conclusion = NothingToTest(draws);
        return;
    }
    const bool several = extremeNumbers.size() > 1;
    const std::string alone = several ? "for each of " + NumbersText(extremeNumbers)
                                      : "for " + NumbersText(extremeNumbers) + " alone";
    report.conclusion =
        std::string(several ? "The most uneven counts of " : "The most uneven count of ") + scope +
        " (" + ExtremeItemsText(extremeNumbers, extremeCounts, "drawn") + ", where " +
        ExpectedText(expected) + " is expected) " + (several ? "are " : "is ") +
        std::string(TierWords(TierOf(extreme.adjustedP))) + ". Test: binomial, two-sided, " +
        FormatP(extreme.leastP) + " " + alone + ", " + FormatP(extreme.adjustedP) +
        " adjusted for the 47 numbers compared (" + extreme.adjustment +
        "); a fair draw gives numbers at least this far off " +
        HowOftenText(extreme.adjustedP, !extreme.simulated,
                     extreme.simulated ? kSimulatedRecords : 0) +
        ".";
    report.notes.push_back(
        "By chance alone a fair draw of " + history::DrawsText(draws) + " puts " +
        AboutText(extreme.expectedAsFar) + " of the 47 numbers this far off, and " +
        AboutText(extreme.expectedFlagged) + " of them below the 1-in-100 level.");
    int within = 0;
    for (const int count : numbers) {
        within += count >= fairRange.lower && count <= fairRange.upper ? 1 : 0;
    }
    report.notes.push_back(
        FairRangeNote(fairRange, draws, "numbers' counts", within, history::kHighestNumber));
}

}  // namespace reports

namespace reports {

void FinishReport(Report& report, const ReportRecord& record, const CoveredDraws& covered,
                  int recordDraws) {
    report.notes.push_back(ManyScreensNote(recordDraws));
    DescribeRecordNature(report, record, covered);
}

}  // namespace reports
