#include <algorithm>

#include "figures/TrendFigures.h"
#include "history/Draw.h"
#include "history/DrawCalendar.h"
#include "history/DrawsText.h"
#include "reports/DrawSelection.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace reports {

Report TrendReport(const history::DrawHistory& stores, int number, int startIndex,
                   const ReportRecord& record) {
    // The archives date selection bounds its cursor by the draws held.
    const int cursorLimit = stores.TotalDraws;
    const figures::TrendFigures f =
        figures::ComputeTrend(stores.DrawArchive, startIndex, cursorLimit, number);
    const int draws = static_cast<int>(f.points.size());

    Report report;
    report.kind = "trend";
    report.title = "Trend Graph";
    report.record = record.name;
    report.scope = "number " + std::to_string(number) + ", " +
                   DrawSpanText(startIndex, f.endIndex) + " (" + history::DrawsText(draws) + ")";

    Table table{"points",
                "",
                {{"draw", "Draw"},
                 {"date", "Date"},
                 {"hit", "Hit"},
                 {"source", "Source"},
                 {"x", "x", true},
                 {"y", "y", true}},
                {}};
    const int hits = f.hits;
    for (int i = 0; i < draws; ++i) {
        const int index = startIndex + i;
        const bool hit =
            history::Holds(stores.DrawArchive[static_cast<std::size_t>(index)], number);
        const figures::TrendPoint& point = f.points[static_cast<std::size_t>(i)];
        table.rows.push_back({Cell::Int(index + 1),
                              Cell::Text(history::IsoDate(history::DateOfDraw(index))),
                              Cell::Int(hit ? 1 : 0), Cell::Text(SourceWord(record, index)),
                              Cell::Int(point.x), Cell::Int(point.y)});
    }
    const double expected = draws * kShareOfNumber;
    report.facts = {{"number", "Tested number", Cell::Int(number)},
                    {"count_text", "Draws", Cell::Text(history::DrawsText(draws))},
                    {"from_text", "From", Cell::Text(DrawDateText(startIndex))},
                    {"to_text", "To", Cell::Text(DrawDateText(f.endIndex))},
                    {"hits", "Drawn", Cell::Int(hits)},
                    {"expected_hits", "Expected under a fair draw", Cell::Real(expected, 2)}};
    report.tables = {table};

    TestResult test;
    test.key = "hits";
    test.name = "binomial test of the draws with the number (p = 6/47 a draw)";
    test.statisticName = "hits";
    test.statistic = hits;
    test.statisticDecimals = 0;
    test.p = BinomialP(hits, draws, kShareOfNumber);
    test.sided = "two-sided";
    test.method = "exact";
    test.note = "of " + history::DrawsText(draws) + ", " + ExpectedText(expected) + " expected";
    report.tests = {test};
    const std::string drawn = TimesText(hits) + " in " + history::DrawsText(draws) + ", where " +
                              ExpectedText(expected) + " is expected";
    report.conclusion = "Number " + std::to_string(number) + "'s count over these draws (drawn " +
                        drawn + ") is " + std::string(TierWords(TierOf(*test.p))) +
                        ". Test: binomial, two-sided, " + FormatP(*test.p) +
                        "; a fair draw gives a count at least this far from " +
                        ExpectedText(expected) + " " + HowOftenText(*test.p) + ".";
    FinishReport(report, record, {"trend", number, 0, startIndex, f.endIndex}, stores.TotalDraws);
    return report;
}

}  // namespace reports
