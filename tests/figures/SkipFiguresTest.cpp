// The skipping-habit counts: the published cases of the built-in record, and small archives
// that show the window rule, the open gap and the pooled cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "figures/BuiltInArchive.h"
#include "figures/PublishedSkips.h"
#include "figures/SkipCells.h"
#include "figures/SkipFigures.h"

namespace {

using figures::CountSkips;
using figures::SkipHistogram;

// An archive of `total` draws holding `number` in the draws listed (draw numbers from 1).
std::vector<history::Draw> ArchiveWith(int total, int number, const std::vector<int>& hits) {
    const history::Draw without{41, 42, 43, 44, 45, 46};
    std::vector<history::Draw> archive(static_cast<std::size_t>(total), without);
    for (int d : hits)
        archive[static_cast<std::size_t>(d - 1)] = {1, 2, 3,
                                                    4, 5, static_cast<std::uint8_t>(number)};
    return archive;
}

TEST(SkipFigures, PublishedCasesOfTheBuiltInRecord) {
    const auto& archive = BuiltInArchive();
    ASSERT_EQ(archive.size(), 625u);
    // 26 is last drawn in draw 594: only its open gap of 31 shows in six weeks.
    EXPECT_EQ(SkipCells(CountSkips(archive, 26, 12)), (std::map<int, int>{{31, 1}}));
    // 1 is in the newest draw: no open gap; the gap that draw 625 closes began long before.
    EXPECT_EQ(SkipCells(CountSkips(archive, 1, 12)), (std::map<int, int>{{31, 1}}));
    EXPECT_EQ(SkipCells(CountSkips(archive, 1, 208)), published::kNumberOneTwoYearGaps);
    // Over all draws the first draw's appearance counts too.
    EXPECT_EQ(CountSkips(archive, 5, 625)[0], 13);
}

TEST(SkipFigures, EveryAppearanceOverAllDrawsAndOneOpenGap) {
    const auto& archive = BuiltInArchive();
    for (int number = 1; number <= 47; ++number) {
        const SkipHistogram h = CountSkips(archive, number, 625);
        int appearances = 0;
        for (const auto& draw : archive)
            appearances += std::count(draw.begin(), draw.end(), number);
        const bool inNewest = history::Holds(archive.back(), number);
        EXPECT_EQ(std::accumulate(h.begin(), h.end(), 0), appearances + (inNewest ? 0 : 1))
            << number;
    }
}

TEST(SkipFigures, WindowOpenGapAndPooledCell) {
    struct Case {
        const char* what;
        int total;
        std::vector<int> hits;
        int window;
        std::map<int, int> cells;
    };
    const Case cases[] = {
        {"consecutive draws are a gap of 0", 10, {1, 2, 3}, 10, {{0, 3}, {7, 1}}},
        {"the gap closed inside the window counts whole",
         300,
         {10, 250, 300},
         60,
         {{49, 1}, {99, 1}}},
        {"appearances before the window do not count", 300, {10, 20, 100}, 201, {{79, 1}, {99, 1}}},
        {"a number never drawn has one pooled open gap", 208, {}, 12, {{99, 1}}},
        {"gap 98 still has its own cell", 100, {99}, 100, {{98, 1}, {1, 1}}},
        {"gap 99 is pooled", 101, {100, 101}, 101, {{99, 1}, {0, 1}}},
        {"a record of another length scans to its own newest draw",
         1000,
         {400, 990},
         12,
         {{10, 1}, {99, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkipCells(CountSkips(ArchiveWith(c.total, 9, c.hits), 9, c.window)), c.cells)
            << c.what;
    }
}

TEST(SkipFigures, WindowsAndLabels) {
    const std::pair<int, int> windows[] = {{1, 208}, {2, 104},   {3, 52}, {4, 26},
                                           {5, 12},  {6, 10000}, {0, 0},  {7, 0}};
    for (auto [period, length] : windows)
        EXPECT_EQ(figures::SkipWindowLength(period, 10000), length) << period;

    EXPECT_EQ(figures::SkipPeriodLabel(1), "  Past 2 Years - 208 Draws        ");
    EXPECT_EQ(figures::SkipPeriodLabel(2).size(), 36u);
    for (int period : {3, 4, 5})
        EXPECT_EQ(figures::SkipPeriodLabel(period).size(), 34u) << period;
    EXPECT_EQ(figures::SkipPeriodLabel(6), "  Draws since January 12, 1991");
    EXPECT_EQ(figures::SkipPeriodLabel(0), "");
}

}  // namespace
