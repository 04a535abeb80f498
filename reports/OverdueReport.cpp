#include <algorithm>

#include "figures/FairRange.h"
#include "figures/OverdueFigures.h"
#include "reports/FairColdestRatings.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"
#include "reports/Statistics.h"
#include "reports/Wording.h"

namespace reports {

namespace {

constexpr double kPixelsPerReading = 33.0;  // the axis labels 0..10 stand 33 pixels apart

// The greatest raw rating, exactly (in the figures' rating units).
std::int64_t ColdestUnits(const figures::OverdueFigures& f) {
    return *std::max_element(f.rawUnits.begin() + 1, f.rawUnits.end());
}

std::vector<int> NumbersRated(const figures::OverdueFigures& f, std::int64_t units) {
    std::vector<int> numbers;
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        if (f.rawUnits[static_cast<std::size_t>(n)] == units) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

std::string Listed(const std::vector<int>& numbers) {
    std::string text;
    for (const int n : numbers) {
        text += (text.empty() ? "" : ", ") + std::to_string(n);
    }
    return text;
}

// Where a bar of `height` pixels reads on the screen's 0..10 axis.
double Reading(int height) {
    return height / kPixelsPerReading;
}

}  // namespace

Report OverdueReport(const history::DrawHistory& stores, const ReportRecord& record,
                     int fairRecords, std::uint64_t seed) {
    const figures::OverdueFigures f = figures::OverdueChartFigures(stores);
    const std::int64_t coldest = ColdestUnits(f);
    const std::int64_t hottest = *std::min_element(f.rawUnits.begin() + 1, f.rawUnits.end());
    const figures::RatingRange fair = figures::FairRatingRange();
    const figures::RangeRows fairRows = figures::OverdueFairRows(f);

    Report report;
    report.kind = "overdue";
    report.title = "'OVERDUE' Chart";
    report.record = record.name;
    report.scope = "the newest 208 draws in five bands (" +
                   NewestDrawsText(stores, history::kRecentSlots) + ")";
    report.facts = {
        {"coldest", "Coldest (highest rating)", Cell::Text(Listed(NumbersRated(f, coldest)))},
        {"hottest", "Hottest (lowest rating)", Cell::Text(Listed(NumbersRated(f, hottest)))},
        {"shift", "Shift (the lowest rating before it, when negative)", Cell::Real(f.shift, 4)},
        {"highest", "Highest rating after the shift", Cell::Real(f.highest, 4)},
        {"fair_range_low", "Fair range (95 of 100 ratings before the shift) from",
         Cell::Real(static_cast<double>(fair.lowerUnits) / figures::kRatingUnit, 4)},
        {"fair_range_high", "Fair range to",
         Cell::Real(static_cast<double>(fair.upperUnits) / figures::kRatingUnit, 4)},
        {"scale", "Scale (pixels per rating unit)", Cell::Int(f.scale), true},
        {"fair_records", "Fair records simulated", Cell::Int(fairRecords)},
        {"seed", "Seed", Cell::Int(static_cast<std::int64_t>(seed))}};

    Table table{"ratings",
                "",
                {{"number", "Number"},
                 {"raw_rating", "Before shift"},
                 {"rating", "After shift"},
                 {"reading", "On the 0..10 scale"},
                 {"bar_height", "Bar height", true}},
                {}};
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        table.rows.push_back({Cell::Int(n), Cell::Real(f.rawRating[i], 4),
                              Cell::Real(f.rating[i], 4), Cell::Real(Reading(f.barHeight[i]), 1),
                              Cell::Int(f.barHeight[i])});
    }
    report.tables = {table};

    // How often a fair record's coldest number rates at least as high, on the same figures.
    const int asCold = FairRecordsAsCold(fairRecords, seed, coldest);
    const double share = fairRecords > 0 ? static_cast<double>(asCold) / fairRecords : 1.0;
    const std::vector<int> coldestNumbers = NumbersRated(f, coldest);
    const std::size_t coldestIndex = static_cast<std::size_t>(coldestNumbers.front());
    TestResult test;
    test.key = "coldest_rating";
    test.name =
        "Monte-Carlo test of the coldest rating before the shift (longer away than chance), " +
        WithThousands(fairRecords) + " fair records of 208 draws";
    test.statisticName = "rating";
    test.statistic = f.rawRating[coldestIndex];
    test.statisticDecimals = 4;
    test.p = (asCold + 1.0) / (fairRecords + 1.0);
    test.sided = "one-sided";
    test.method = "simulated";
    test.note = FormatFixed(100.0 * share, 1) + "% of them rate as high";
    report.facts.push_back(
        {"share_as_cold", "Share of fair records as cold", Cell::Real(share, 4)});
    report.tests = {test};
    const bool several = coldestNumbers.size() > 1;
    report.conclusion =
        std::string(several ? "The most overdue numbers, " : "The most overdue number, ") +
        Listed(coldestNumbers) + " (rated " + FormatFixed(test.statistic, 4) +
        " before the shift, " + FormatFixed(Reading(f.barHeight[coldestIndex]), 1) +
        " on the screen's 0..10 scale), " + (several ? "are " : "is ") +
        std::string(TierWords(TierOf(*test.p))) + ". Test: one-sided, " +
        FormatFixed(100.0 * share, 1) + "% of " + WithThousands(fairRecords) +
        " simulated fair records of 208 draws have a number rated as high, " + FormatP(*test.p) +
        "; a fair draw gives a number at least this overdue " +
        HowOftenText(*test.p, false, fairRecords) + ".";
    report.notes.push_back(
        "A rating describes the past only: an 'overdue' number is no more likely to be drawn "
        "than any other. Every number has the same chance, 6 in 47, in every draw, whatever "
        "the draws before it held; the chart's help calls the highest-rated numbers ones that "
        "should be drawn in the near future, and no draw works that way.");
    int within = 0;
    for (int n = 1; n <= history::kHighestNumber; ++n) {
        const std::int64_t units = f.rawUnits[static_cast<std::size_t>(n)];
        within += units >= fair.lowerUnits && units <= fair.upperUnits ? 1 : 0;
    }
    report.notes.push_back(
        "The fair range: a fair draw puts 95 of 100 numbers' ratings between " +
        FormatFixed(static_cast<double>(fair.lowerUnits) / figures::kRatingUnit, 4) + " and " +
        FormatFixed(static_cast<double>(fair.upperUnits) / figures::kRatingUnit, 4) +
        " before the shift (from " + FormatFixed(Reading(figures::kBarBase - fairRows.bottom), 1) +
        " to " + FormatFixed(Reading(figures::kBarBase - fairRows.top), 1) +
        " on the screen's scale, \"Show Fair Range\" on the screen); " + std::to_string(within) +
        " of the 47 lie in it.");
    FinishReport(
        report, record,
        {"overdue", 0, 0, stores.TotalDraws - history::kRecentSlots, stores.TotalDraws - 1},
        stores.TotalDraws);
    return report;
}

}  // namespace reports
