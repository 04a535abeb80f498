#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "figures/PeriodTitles.h"
#include "reports/CountsTable.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"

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

Table CountsTable(const figures::NumberCounts& counts, const figures::NumberBars& bars, int draws) {
    const double expected = draws * kShareOfNumber;
    Table table{"counts",
                "",
                {{"number", "Number"},
                 {"count", "Count"},
                 {"expected", "Expected"},
                 {"deviation", "Deviation"},
                 {"bar_top", "Bar top"}},
                {}};
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const int count = counts[static_cast<std::size_t>(n)];
        table.rows.push_back({Cell::Int(n), Cell::Int(count), Cell::Real(expected, 2),
                              Cell::Real(count - expected, 2),
                              Cell::Int(bars[static_cast<std::size_t>(n)].top)});
    }
    return table;
}

std::string CountsConclusion(const figures::NumberCounts& counts, int draws,
                             const TestResult& test) {
    const auto [lowest, highest] = std::minmax_element(counts.begin() + 1, counts.end());
    const std::string spread = "from " + std::to_string(*lowest) + " to " +
                               std::to_string(*highest) + " times each in " + DrawCountText(draws) +
                               ", where " + FormatFixed(draws * kShareOfNumber, 2) + " is expected";
    const double p = test.p.value_or(1.0);
    return (WithinChance(p) ? "The 47 numbers were drawn about as evenly as chance would give: "
                            : "The 47 numbers were drawn more unevenly than chance usually "
                              "gives: ") +
           spread + ". " + TestSentence(TestFigures(test), "counts at least this uneven", p);
}

void SetCountsFindings(Report& report, const figures::NumberCounts& counts,
                       const figures::NumberBars& bars, int draws) {
    report.tables = {CountsTable(counts, bars, draws)};
    report.tests = {CountsTest(counts, draws)};
    report.conclusion = CountsConclusion(counts, draws, report.tests.front());
}

}  // namespace reports
