// The shipped outcome of the overdue report's Monte-Carlo test is what simulating it again
// gives, and a count taken from it is the count a simulation takes.
#include <gtest/gtest.h>

#include <sstream>

#include "reports/FairColdestRatings.h"
#include "reports/KindReports.h"

namespace {

using reports::ColdestRatingCount;

// The table as FairColdestRatingsTable.cpp spells it, to paste there when it has changed.
std::string TableSource(const std::vector<ColdestRatingCount>& ratings) {
    std::ostringstream out;
    out << "constexpr std::array<ColdestRatingCount, " << ratings.size() << "> kTable{{\n";
    for (const ColdestRatingCount& rating : ratings) {
        out << "    {" << rating.units << ", " << rating.records << "},\n";
    }
    out << "}};\n";
    return out.str();
}

TEST(FairColdestRatings, TheShippedTableIsTheSimulationOfTheReportsRecords) {
    const std::vector<ColdestRatingCount> simulated =
        reports::SimulateColdestRatings(reports::kOverdueFairRecords, reports::kOverdueSeed);
    const std::span<const ColdestRatingCount> shipped = reports::ShippedColdestRatings();
    EXPECT_TRUE(std::equal(simulated.begin(), simulated.end(), shipped.begin(), shipped.end()))
        << "the shipped table is out of date; it should read:\n"
        << TableSource(simulated);
}

TEST(FairColdestRatings, CountsFromTheTableAndFromASimulationAgree) {
    const std::vector<ColdestRatingCount> simulated =
        reports::SimulateColdestRatings(reports::kOverdueFairRecords, reports::kOverdueSeed);
    // Every rating in the table, and one between two of them, one below and one above all.
    std::vector<std::int64_t> thresholds{simulated.front().units - 1, simulated.back().units + 1,
                                         (simulated[0].units + simulated[1].units) / 2 + 1};
    for (const ColdestRatingCount& rating : simulated) {
        thresholds.push_back(rating.units);
    }
    for (std::int64_t units : thresholds) {
        int expected = 0;
        for (const ColdestRatingCount& rating : simulated) {
            expected += rating.units >= units ? rating.records : 0;
        }
        EXPECT_EQ(
            reports::FairRecordsAsCold(reports::kOverdueFairRecords, reports::kOverdueSeed, units),
            expected)
            << "at " << units;
    }
    // Another seed or count is simulated, not read from the table.
    const std::vector<ColdestRatingCount> few = reports::SimulateColdestRatings(50, 7);
    int total = 0;
    for (const ColdestRatingCount& rating : few) {
        total += rating.records;
    }
    EXPECT_EQ(total, 50);
    EXPECT_EQ(reports::FairRecordsAsCold(50, 7, few.back().units), few.back().records);
}

}  // namespace
