#include <algorithm>

#include "figures/TrendFigures.h"
#include "history/Draw.h"
#include "history/DrawCalendar.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"

namespace reports {

Report TrendReport(const history::DrawHistory& stores, int number, int startIndex,
                   const std::string& record) {
    // The archives date selection bounds its cursor by the draws held.
    const int cursorLimit = stores.TotalDraws;
    const figures::TrendFigures f =
        figures::ComputeTrend(stores.DrawArchive, startIndex, cursorLimit, number);
    const int draws = static_cast<int>(f.points.size());

    Report report;
    report.kind = "trend";
    report.title = "Trend Graph";
    report.record = record;
    report.scope = "number " + std::to_string(number) + ", " +
                   DrawSpanText(startIndex, f.endIndex) + " (" + DrawCountText(draws) + ")";

    Table table{"points",
                "",
                {{"draw", "Draw"}, {"date", "Date"}, {"hit", "Hit"}, {"x", "x"}, {"y", "y"}},
                {}};
    const int hits = f.hits;
    for (int i = 0; i < draws; ++i) {
        const int index = startIndex + i;
        const bool hit =
            history::Holds(stores.DrawArchive[static_cast<std::size_t>(index)], number);
        const figures::TrendPoint& point = f.points[static_cast<std::size_t>(i)];
        table.rows.push_back({Cell::Int(index + 1),
                              Cell::Text(history::IsoDate(history::DateOfDraw(index))),
                              Cell::Int(hit ? 1 : 0), Cell::Int(point.x), Cell::Int(point.y)});
    }
    report.facts = {
        {"number", "Tested number", Cell::Int(number)},
        {"count_text", "Count", Cell::Text(f.countText)},
        {"from_text", "From", Cell::Text(history::FormatDrawDate(history::DateOfDraw(startIndex)))},
        {"to_text", "To", Cell::Text(f.endDateText)},
        {"hits", "Drawn", Cell::Int(hits)},
        {"expected_hits", "Expected under a fair draw", Cell::Real(draws * kShareOfNumber, 2)}};
    report.tables = {table};

    TestResult test;
    test.key = "hits";
    test.name = "binomial test of the draws with the number (p = 6/47 a draw)";
    test.statisticName = "hits";
    test.statistic = hits;
    test.statisticDecimals = 0;
    test.p = BinomialP(hits, draws, kShareOfNumber);
    test.note =
        "of " + DrawCountText(draws) + ", " + FormatFixed(draws * kShareOfNumber, 2) + " expected";
    report.tests = {test};
    const double expected = draws * kShareOfNumber;
    const std::string drawn = std::to_string(hits) + " times in " + DrawCountText(draws) +
                              ", where " + FormatFixed(expected, 2) + " is expected";
    const std::string name = "Number " + std::to_string(number);
    report.conclusion =
        (WithinChance(*test.p) ? name + " was drawn about as often as chance would give: "
                               : name + " was drawn " + (hits < expected ? "less" : "more") +
                                     " often than chance usually gives: ") +
        drawn + ". " +
        TestSentence("binomial " + FormatP(*test.p),
                     "a count at least this far from " + FormatFixed(expected, 2), *test.p);
    return report;
}

}  // namespace reports
