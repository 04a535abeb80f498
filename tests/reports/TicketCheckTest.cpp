// The ticket check: the draws it lists, its match counts and what a fair draw gives.
#include <gtest/gtest.h>

#include <numeric>

#include "ReportFixtures.h"
#include "reports/TicketCheck.h"

namespace {

// The first test checks a whole ticket report against itself: the listed draws, the count for each
// number of matches and the expected counts have to agree with one another and with the 625 draws
// held. The second calls the match counting directly on two small draws.
TEST(TicketCheck, NewestDrawsNumbersMatchItselfSixTimesOver) {
    const history::DrawHistory& stores = BuiltInStores();
    const reports::Report report =
        reports::CheckTicket(stores.DrawArchive, {46, 1, 16, 19, 23, 33}, "the built-in record");
    const reports::Table& listed = report.tables.at(0);
    // Without a row, size() - 1 would wrap round to a huge index, so the test stops here.
    ASSERT_FALSE(listed.rows.empty());
    const std::size_t last = listed.rows.size() - 1;
    EXPECT_EQ(CellAt(listed, last, "draw").integer, 625);
    EXPECT_EQ(CellAt(listed, last, "date").text, "1997-01-04");
    EXPECT_EQ(CellAt(listed, last, "matches").integer, 6);
    EXPECT_EQ(CellAt(listed, last, "numbers").text, "1 16 19 23 33 46");
    for (std::size_t row = 0; row < listed.rows.size(); ++row) {
        EXPECT_GE(CellAt(listed, row, "matches").integer, 3);
    }

    const reports::Table& levels = report.tables.at(report.csvTable);
    ASSERT_EQ(levels.rows.size(), 7u);
    double expected = 0.0;
    std::int64_t observed = 0, listedByLevels = 0;
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(CellAt(levels, k, "matches").integer, static_cast<int>(k));
        expected += CellAt(levels, k, "expected").real;
        observed += CellAt(levels, k, "draws").integer;
        // Draws with three or more matches are the ones listed, so these levels must add up to the
        // number of listed rows.
        if (k >= 3)
            listedByLevels += CellAt(levels, k, "draws").integer;
    }
    // The chances of 0 to 6 matches sum to 1, so the expected counts sum to the number of draws.
    EXPECT_NEAR(expected, 625.0, 1e-9);
    EXPECT_EQ(observed, 625);
    EXPECT_EQ(listedByLevels, static_cast<std::int64_t>(listed.rows.size()));
    EXPECT_EQ(CellAt(levels, 6, "draws").integer, 1);
}

TEST(TicketCheck, CountsMatchesWhateverTheStoredOrder) {
    // Draw 475 is stored unsorted: 28, 36, 22, 41, 44, 4.
    const std::vector<history::Draw> archive = {{28, 36, 22, 41, 44, 4}, {1, 2, 3, 4, 5, 6}};
    // The first draw shares 4, 22 and 28 with the ticket, the second only 4. A comparison that
    // relied on sorted draws would pass over 22 and 4 once it had reached 36.
    const std::array<int, 7> counts = reports::MatchCounts(archive, {4, 22, 28, 30, 31, 32});
    EXPECT_EQ(counts[3], 1);
    EXPECT_EQ(counts[1], 1);
}

}  // namespace
