#include <algorithm>

#include "figures/OverdueFigures.h"
#include "reports/FairColdestRatings.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"

namespace reports {

namespace {

// The greatest raw rating, exactly (in the figures' rating units).
std::int64_t ColdestUnits(const figures::OverdueFigures& f) {
    return *std::max_element(f.rawUnits.begin() + 1, f.rawUnits.end());
}

std::string NumbersRated(const figures::OverdueFigures& f, std::int64_t units) {
    std::string numbers;
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        if (f.rawUnits[static_cast<std::size_t>(n)] == units) {
            numbers += (numbers.empty() ? "" : ", ") + std::to_string(n);
        }
    }
    return numbers;
}

std::string WithThousands(int value) {
    std::string text = std::to_string(value);
    for (int i = static_cast<int>(text.size()) - 3; i > 0; i -= 3) {
        text.insert(static_cast<std::size_t>(i), ",");
    }
    return text;
}

}  // namespace

Report OverdueReport(const history::DrawHistory& stores, const std::string& record, int fairRecords,
                     std::uint64_t seed) {
    const figures::OverdueFigures f = figures::OverdueChartFigures(stores);
    const std::int64_t coldest = ColdestUnits(f);
    const std::int64_t hottest = *std::min_element(f.rawUnits.begin() + 1, f.rawUnits.end());

    Report report;
    report.kind = "overdue";
    report.title = "'OVERDUE' Chart";
    report.record = record;
    report.scope = "the newest 208 draws in five bands (" +
                   NewestDrawsText(stores, history::kRecentSlots) + ")";
    report.facts = {
        {"coldest", "Coldest (highest rating)", Cell::Text(NumbersRated(f, coldest))},
        {"hottest", "Hottest (lowest rating)", Cell::Text(NumbersRated(f, hottest))},
        {"shift", "Shift (the lowest rating before it, when negative)", Cell::Real(f.shift, 4)},
        {"highest", "Highest rating after the shift", Cell::Real(f.highest, 4)},
        {"scale", "Scale (pixels per rating unit)", Cell::Int(f.scale)},
        {"fair_records", "Fair records simulated", Cell::Int(fairRecords)},
        {"seed", "Seed", Cell::Int(static_cast<std::int64_t>(seed))}};

    Table table{"ratings",
                "",
                {{"number", "Number"},
                 {"raw_rating", "Before shift"},
                 {"rating", "After shift"},
                 {"bar_height", "Bar height"}},
                {}};
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        table.rows.push_back({Cell::Int(n), Cell::Real(f.rawRating[i], 4),
                              Cell::Real(f.rating[i], 4), Cell::Int(f.barHeight[i])});
    }
    report.tables = {table};

    // How often a fair record's coldest number rates at least as high, on the same figures.
    const int asCold = FairRecordsAsCold(fairRecords, seed, coldest);
    const double share = fairRecords > 0 ? static_cast<double>(asCold) / fairRecords : 1.0;
    TestResult test;
    test.key = "coldest_rating";
    test.name = "Monte-Carlo test of the coldest rating before the shift, " +
                WithThousands(fairRecords) + " fair records of 208 draws";
    test.statisticName = "rating";
    test.statistic = f.rawRating[static_cast<std::size_t>(
        std::max_element(f.rawUnits.begin() + 1, f.rawUnits.end()) - f.rawUnits.begin())];
    test.statisticDecimals = 4;
    test.p = (asCold + 1.0) / (fairRecords + 1.0);
    test.note = FormatFixed(100.0 * share, 1) + "% of them rate as high";
    report.facts.push_back(
        {"share_as_cold", "Share of fair records as cold", Cell::Real(share, 4)});
    report.tests = {test};
    const std::string coldestNumbers = NumbersRated(f, coldest);
    const std::string mostOverdue =
        "the most overdue, " +
        std::string(coldestNumbers.find(',') == std::string::npos ? "number " : "numbers ") +
        coldestNumbers + ", rates " + FormatFixed(test.statistic, 4) +
        " (the \"Before shift\" column)";
    report.conclusion =
        (WithinChance(*test.p) ? "No number has stayed away longer than chance would give: "
                               : "A number has stayed away longer than chance usually gives: ") +
        mostOverdue + ". " +
        TestSentence(FormatFixed(100.0 * share, 1) + "% of " + WithThousands(fairRecords) +
                         " fair records of 208 draws have a number rated as high, " +
                         FormatP(*test.p),
                     "a number at least this overdue", *test.p);
    return report;
}

}  // namespace reports
