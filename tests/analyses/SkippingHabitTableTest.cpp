// The skipping-habit table on its rendered surface: the counts in their cells, the wipe on
// every number or period change (which redraws the table without a paint), the labels and
// the all-draws count of the draws held.
#include <map>
#include <string>

#include "analyses/ArchiveScreensFixture.h"
#include "figures/PublishedSkips.h"
#include "figures/SkipFigures.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kOpenSkippingHabitTable = 1008;

class SkippingHabitTableScreen : public ArchiveScreens {
  protected:
    // Every cell of the table shows exactly `cells` (gap -> count), all others empty.
    void ExpectCells(const std::map<int, int>& cells, const char* what) {
        for (int gap = 0; gap < figures::kSkipCells; ++gap) {
            const int x = 147 + 40 * (gap % 10);
            const int y = 70 + 30 * (gap / 10);
            const auto it = cells.find(gap);
            if (it == cells.end()) {
                EXPECT_EQ(Count(kPurple, {x, y, x + 26, y + 16}), 0) << what << ": gap " << gap;
            } else {
                EXPECT_TRUE(ShowsText(x, y, shell::RightAligned(it->second, 3), kPurple))
                    << what << ": gap " << gap;
            }
        }
    }
};

TEST_F(SkippingHabitTableScreen, CountsFollowTheNumberAndThePeriod) {
    ASSERT_TRUE(Press(kOpenSkippingHabitTable));
    EXPECT_EQ(S().TimePeriod, 1);
    ExpectCells(published::kNumberOneTwoYearGaps, "number 1, two years");
    EXPECT_TRUE(ShowsText(610, 7, " 1  ", kYellow));
    EXPECT_TRUE(ShowsText(240, 7, "  Past 2 Years - 208 Draws        ", kBlue));

    ASSERT_TRUE(Menu(105));  // six weeks: the old counts are wiped
    ExpectCells({{31, 1}}, "number 1, six weeks");
    EXPECT_TRUE(ShowsText(240, 7, "  Past 6 Weeks - 12 Draws         ", kBlue));

    ASSERT_TRUE(Menu(626));
    ExpectCells({{31, 1}}, "number 26, six weeks");
    EXPECT_TRUE(ShowsText(610, 7, "26  ", kYellow));

    ASSERT_TRUE(Press(1015));  // Number DN
    EXPECT_TRUE(ShowsText(610, 7, "25  ", kYellow));
    EXPECT_EQ(S().ScreenState, 9);
}

TEST_F(SkippingHabitTableScreen, AllDrawsShowTheirCountUntilAnotherPeriod) {
    ASSERT_TRUE(Press(kOpenSkippingHabitTable));
    ASSERT_TRUE(Menu(605));
    ASSERT_TRUE(Menu(106));
    EXPECT_TRUE(ShowsText(200, 7, "625", kYellow));
    EXPECT_TRUE(ShowsText(240, 7, "  Draws since January 12, 1991", kBlue));
    EXPECT_TRUE(ShowsText(147, 70, " 13", kPurple));  // number 5's gaps of 0

    ASSERT_TRUE(Menu(102));
    EXPECT_TRUE(ShowsText(200, 7, "          ", kBlue)) << "the count is wiped";
    EXPECT_TRUE(ShowsText(240, 7, "     Past Year - 104 Draws          ", kBlue));
}

TEST_F(SkippingHabitTableScreen, FixedGridAndBorders) {
    ASSERT_TRUE(Press(kOpenSkippingHabitTable));
    for (int i = 0; i <= 9; ++i)
        EXPECT_TRUE(ShowsText(156 + 40 * i, 40, std::to_string(i), kBlack)) << i;
    for (int i = 1; i <= 9; ++i) {
        EXPECT_TRUE(ShowsText(111, 70 + 30 * i, std::to_string(10 * i), kBlack)) << i;
        // Width-2 blue grid lines, away from the texts and the crossings.
        EXPECT_EQ(Count(kBlue, {104, 62 + 30 * i, 108, 64 + 30 * i}), 8) << "row line " << i;
        EXPECT_EQ(Count(kBlue, {138 + 40 * i, 44, 140 + 40 * i, 48}), 8) << "column line " << i;
    }
    // Width-5 red borders: the header row, the header column, the outside.
    EXPECT_EQ(Count(kRed, {300, 28, 301, 38}), 5);
    EXPECT_EQ(Count(kRed, {300, 58, 301, 68}), 5);
    EXPECT_EQ(Count(kRed, {300, 359, 301, 369}), 5);
    for (int x : {98, 138, 539})
        EXPECT_EQ(Count(kRed, {x - 5, 200, x + 5, 201}), 5) << x;
    EXPECT_TRUE(ShowsText(500, 7, "Tested Number:", kNavy));
    EXPECT_EQ(Count(kRed, {0, 200, 3, 201}), 3) << "the outer frame";
}

TEST_F(SkippingHabitTableScreen, ARecordOfAnotherLengthScansToItsNewestDraw) {
    StartWithDraws(1000);
    ASSERT_TRUE(Press(kOpenSkippingHabitTable));
    ASSERT_TRUE(Menu(106));
    EXPECT_TRUE(ShowsText(200, 7, "1000", kYellow));
    EXPECT_TRUE(ShowsText(240, 7, "  Draws since January 12, 1991", kBlue));
    // Number 1 is in every eighth draw (the first band cycles through 1..8): 125 gaps of 7
    // and none open, since draw 1000 holds it.
    ExpectCells({{7, 125}}, "number 1, all of 1000 draws");
}

}  // namespace
