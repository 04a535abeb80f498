// Each report kind carries its screen's figures, from the same figures functions, for the
// same selection; and the published cases of the built-in record appear in the reports.
#include <gtest/gtest.h>

#include "ReportFixtures.h"
#include "figures/ConjunctionFigures.h"
#include "figures/FrequencyChartFigures.h"
#include "figures/FrequencyFigures.h"
#include "figures/OverdueFigures.h"
#include "figures/RegressionFigures.h"
#include "figures/SkipFigures.h"
#include "figures/TrendFigures.h"
#include "reports/KindReports.h"
#include "reports/ReportWriters.h"

namespace {

using reports::Report;
using reports::Table;

constexpr int kFewFairRecords = 200;  // the Monte-Carlo's size does not matter here
const std::string kRecord = "the built-in record";

void ExpectCountsTable(const Table& table, const figures::NumberCounts& counts,
                       const figures::NumberBars& bars) {
    ASSERT_EQ(table.rows.size(), 47u);
    for (std::size_t n = 1; n <= 47; ++n) {
        EXPECT_EQ(CellAt(table, n - 1, "number").integer, static_cast<int>(n));
        EXPECT_EQ(CellAt(table, n - 1, "count").integer, counts[n]) << "number " << n;
        EXPECT_EQ(CellAt(table, n - 1, "bar_top").integer, bars[n].top) << "number " << n;
    }
}

TEST(ReportFigures, FrequencyAndChartCarryTheScreensCounts) {
    const history::DrawHistory& stores = BuiltInStores();
    for (int period = 1; period <= 5; ++period) {
        SCOPED_TRACE(period);
        const figures::FrequencyFigures f = figures::FrequencyAnalyzerFigures(stores, period);
        const Report report = reports::FrequencyReport(stores, period, kRecord);
        ExpectCountsTable(report.tables.at(0), f.counts, f.bars);
        EXPECT_EQ(FactOf(report, "highest").integer, f.highest);
        EXPECT_EQ(FactOf(report, "lowest").integer, f.lowest);
        EXPECT_EQ(FactOf(report, "scale").integer, f.scale);
    }
    for (const int endIndex : {0, 1, 300, 624}) {
        SCOPED_TRACE(endIndex);
        const figures::FrequencyChartFigures f = figures::ArchiveFrequencyFigures(stores, endIndex);
        const Report report = reports::ChartReport(stores, endIndex, kRecord);
        ExpectCountsTable(report.tables.at(0), f.counts, f.bars);
        EXPECT_EQ(FactOf(report, "draws").integer, endIndex + 1);
        EXPECT_EQ(FactOf(report, "factor").real, f.factor);
    }
    // The published ends of the archive chart.
    const Report whole = reports::ChartReport(stores, 624, kRecord);
    EXPECT_EQ(FactOf(whole, "highest").integer, 103);
    EXPECT_EQ(FactOf(whole, "lowest").integer, 62);
    // No screen padding in a text.
    EXPECT_EQ(FactOf(whole, "to").text, "Saturday January 4, 1997 (625 draws)");
}

TEST(ReportFigures, RegressionRowsAreTheScreensAndNumberOnesArePublished) {
    const history::DrawHistory& stores = BuiltInStores();
    for (const int number : {1, 13, 26, 47}) {
        const figures::RegressionFigures f = figures::RegressionAnalyzerFigures(stores, number);
        const Report report = reports::RegressionReport(stores, number, kRecord);
        const Table& table = report.tables.at(0);
        ASSERT_EQ(table.rows.size(), 5u);
        for (std::size_t k = 0; k < 5; ++k) {
            const figures::RegressionRow& row = f.rows[k];
            EXPECT_EQ(CellAt(table, k, "draws").integer, row.draws);
            EXPECT_EQ(CellAt(table, k, "factor").real, row.factor);
            EXPECT_EQ(CellAt(table, k, "frequency").real, row.frequency);
            if (row.hasCorrelation) {
                EXPECT_EQ(CellAt(table, k, "correlation").real, row.correlation);
                EXPECT_EQ(CellAt(table, k, "determination").real, row.determination);
            } else {
                EXPECT_EQ(CellAt(table, k, "correlation").kind, reports::Cell::Kind::Missing);
            }
        }
    }
    const std::string text = reports::WriteText(reports::RegressionReport(stores, 1, kRecord));
    for (const char* row : {"Past 2 Years     208    25   -0.93  -0.1717   2.950   12.02",
                            "Past Year        104     9   -0.65  -0.0689   0.475    8.65",
                            "Past 6 Months     52     4   -0.60  -0.0337   0.113    7.69",
                            "Past 3 Months     26     1    8.55   0.3333  11.111    3.85",
                            "Past 6 Weeks      12     1   38.46   0.4804  23.077    8.33"}) {
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
    }
}

TEST(ReportFigures, ConjunctionCountsAreTheScreensWithThePublishedCases) {
    const history::DrawHistory& stores = BuiltInStores();
    for (const auto& [number, period] : {std::pair{1, 1}, {1, 5}, {8, 1}, {30, 3}}) {
        SCOPED_TRACE(number);
        const figures::ConjunctionFigures f =
            figures::ConjunctionAnalyzerFigures(stores, number, period);
        const Report report = reports::ConjunctionReport(stores, number, period, kRecord);
        const Table& table = report.tables.at(0);
        ASSERT_EQ(table.rows.size(), 46u);  // the tested number has no row
        for (std::size_t row = 0; row < 46; ++row) {
            const std::size_t m = static_cast<std::size_t>(CellAt(table, row, "number").integer);
            EXPECT_NE(static_cast<int>(m), number);
            EXPECT_EQ(CellAt(table, row, "count").integer, f.counts[m]);
            EXPECT_EQ(CellAt(table, row, "bar_top").integer, f.bars[m].top);
        }
        EXPECT_EQ(FactOf(report, "drawn").integer, f.drawn);
    }
    struct Published {
        int number, period, drawn, highest, lowest, scale;
    };
    for (const Published& p : {Published{1, 1, 25, 7, 0, 45}, Published{1, 5, 1, 1, 0, 317},
                               Published{8, 1, 29, 8, 0, 39}}) {
        const Report report = reports::ConjunctionReport(stores, p.number, p.period, kRecord);
        EXPECT_EQ(FactOf(report, "drawn").integer, p.drawn);
        EXPECT_EQ(FactOf(report, "highest").integer, p.highest);
        EXPECT_EQ(FactOf(report, "lowest").integer, p.lowest);
        EXPECT_EQ(FactOf(report, "scale").integer, p.scale);
    }
    // Number 19 is number 1's most frequent companion: 7 of its 25 draws.
    const Report numberOne = reports::ConjunctionReport(stores, 1, 1, kRecord);
    const Table& table = numberOne.tables.at(0);
    EXPECT_EQ(CellAt(table, 17, "number").integer, 19);
    EXPECT_EQ(CellAt(table, 17, "count").integer, 7);
    EXPECT_DOUBLE_EQ(CellAt(table, 17, "expected").real, 25 * 5.0 / 46.0);
}

TEST(ReportFigures, OverdueRatingsAreTheScreensWithThePublishedCases) {
    const history::DrawHistory& stores = BuiltInStores();
    const figures::OverdueFigures f = figures::OverdueChartFigures(stores);
    const Report report = reports::OverdueReport(stores, kRecord, kFewFairRecords);
    const Table& table = report.tables.at(0);
    ASSERT_EQ(table.rows.size(), 47u);
    for (std::size_t n = 1; n <= 47; ++n) {
        EXPECT_EQ(CellAt(table, n - 1, "raw_rating").real, f.rawRating[n]);
        EXPECT_EQ(CellAt(table, n - 1, "rating").real, f.rating[n]);
        EXPECT_EQ(CellAt(table, n - 1, "bar_height").integer, f.barHeight[n]);
    }
    EXPECT_EQ(FactOf(report, "coldest").text, "26");
    EXPECT_EQ(FactOf(report, "hottest").text, "33");
    EXPECT_EQ(FactOf(report, "scale").integer, 80);
    // The text reads the screen's 0..10 scale beside the ratings, not the bars' pixels.
    const std::string text = reports::WriteText(report);
    EXPECT_NE(text.find("    26        1.0880       4.1122                 9.9\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    33       -3.0242       0.0000                 0.0\n"),
              std::string::npos);
    EXPECT_NE(text.find("    20       -2.8319       0.1923                 0.4\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Bar height"), std::string::npos);
    EXPECT_EQ(text.find("Scale (pixels"), std::string::npos);
}

TEST(ReportFigures, SkipsAreTheScreensWithThePublishedCases) {
    const history::DrawHistory& stores = BuiltInStores();
    for (const auto& [number, period] : {std::pair{26, 5}, {1, 1}, {5, 6}, {47, 3}}) {
        const figures::SkipHistogram histogram = figures::CountSkips(
            stores.DrawArchive, number, figures::SkipWindowLength(period, stores.TotalDraws));
        const Report report = reports::SkipsReport(stores, number, period, kRecord);
        const Table& table = report.tables.at(0);
        ASSERT_EQ(table.rows.size(), 100u);
        for (std::size_t g = 0; g < 100; ++g) {
            EXPECT_EQ(CellAt(table, g, "count").integer, histogram[g]) << number << " gap " << g;
        }
        EXPECT_EQ(CellAt(table, 99, "gap").integer, 99);
        EXPECT_EQ(CellAt(table, 99, "gap").text, "99+");
    }
    // Number 26 in the last six weeks: only its open gap of 31 draws.
    const Report report = reports::SkipsReport(stores, 26, 5, kRecord);
    for (std::size_t g = 0; g < 100; ++g) {
        EXPECT_EQ(CellAt(report.tables.at(0), g, "count").integer, g == 31 ? 1 : 0);
    }
    EXPECT_FALSE(report.tests.at(0).p) << "a number not drawn in the window has nothing to test";
}

TEST(ReportFigures, TrendPointsAreTheScreens) {
    const history::DrawHistory& stores = BuiltInStores();
    for (const auto& [number, start] : {std::pair{1, 0}, {39, 0}, {7, 24}, {16, 624}}) {
        const figures::TrendFigures f =
            figures::ComputeTrend(stores.DrawArchive, start, stores.TotalDraws, number);
        const Report report = reports::TrendReport(stores, number, start, kRecord);
        const Table& table = report.tables.at(0);
        ASSERT_EQ(table.rows.size(), f.points.size());
        for (std::size_t i = 0; i < f.points.size(); ++i) {
            EXPECT_EQ(CellAt(table, i, "x").integer, f.points[i].x);
            EXPECT_EQ(CellAt(table, i, "y").integer, f.points[i].y);
        }
        EXPECT_EQ(FactOf(report, "count_text").text,
                  f.points.size() == 1 ? "1 draw" : std::to_string(f.points.size()) + " draws");
    }
    // Number 1 from the first draw: 82 hits, the line ends at (607, 177).
    const Report report = reports::TrendReport(stores, 1, 0, kRecord);
    EXPECT_EQ(FactOf(report, "hits").integer, 82);
    EXPECT_EQ(CellAt(report.tables.at(0), 599, "y").integer, 177);
    EXPECT_EQ(FactOf(report, "to_text").text, "Wednesday October 9, 1996");
}

}  // namespace
