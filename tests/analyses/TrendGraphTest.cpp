// The trend graph on its rendered surface: the texts, the zero line and the dotted grid with
// their labels, and the red line from the chosen start, bounded by the draws held.
#include <string>

#include "analyses/ArchiveScreensFixture.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kOpenTrendSelection = 1007;
constexpr int kViewGraph = 1020;
constexpr int kLastEnteredDraw = 1026;

class TrendGraphScreen : public ArchiveScreens {
  protected:
    static bool OpenGraph(bool fromLastDraw = false) {
        return Press(kOpenTrendSelection) && (!fromLastDraw || Press(kLastEnteredDraw)) &&
               Press(kViewGraph);
    }
    // Red pixels of the trend line in the columns x1..x2 - 1 of the chart.
    static int RedIn(int x1, int x2) { return Count(kRed, {x1, 40, x2, 390}); }
};

TEST_F(TrendGraphScreen, FromTheFirstDraw) {
    ASSERT_TRUE(OpenGraph());
    EXPECT_EQ(S().ScreenState, 12);
    EXPECT_TRUE(ShowsText(10, 5, "600  Draws", kPurple));
    EXPECT_TRUE(ShowsText(140, 5, "Saturday January 12, 1991", kPurple));
    EXPECT_TRUE(ShowsText(140, 20, "Wednesday  October  9, 1996", kPurple));
    EXPECT_TRUE(ShowsText(94, 5, "From:", kNavy));
    EXPECT_TRUE(ShowsText(111, 20, "To:", kNavy));
    EXPECT_TRUE(ShowsText(500, 5, "Tested Number:", kNavy));
    EXPECT_TRUE(ShowsText(610, 5, " 1", kBlue));

    // Number 1's line ends at (607, 177): red around the end, none past the pen's reach.
    EXPECT_GT(Count(kRed, {604, 174, 609, 180}), 0);
    EXPECT_EQ(RedIn(611, 634), 0);
    EXPECT_GT(Count(kRed, {6, 218, 10, 225}), 0) << "the start below the zero line";

    ASSERT_TRUE(Menu(639));  // number 39 ends high, at (607, 68)
    EXPECT_TRUE(ShowsText(610, 5, "39", kBlue));
    EXPECT_GT(Count(kRed, {604, 65, 609, 71}), 0);
    EXPECT_EQ(Count(kRed, {604, 174, 609, 180}), 0) << "the old line is gone";

    ASSERT_TRUE(Press(1016));  // Number UP
    EXPECT_EQ(S().TestedNumber, 40);
    EXPECT_TRUE(ShowsText(610, 5, "40", kBlue));
}

TEST_F(TrendGraphScreen, OneSegmentFromTheLastDrawOverTheGrid) {
    ASSERT_TRUE(OpenGraph(true));
    EXPECT_TRUE(ShowsText(10, 5, "1 Draw", kPurple));
    EXPECT_TRUE(ShowsText(140, 5, "Saturday January  4, 1997", kPurple));
    EXPECT_TRUE(ShowsText(140, 20, "Saturday  January  4, 1997", kPurple));
    // 1 is in the newest draw: the segment rises from (7, 220) to (8, 213).
    EXPECT_GT(Count(kRed, {5, 211, 10, 215}), 0);
    EXPECT_EQ(RedIn(12, 634), 0);

    // Zero line and grid, away from the short line.
    EXPECT_EQ(Count(kBlue, {20, 220, 610, 221}), 590);
    EXPECT_TRUE(ShowsText(624, 212, "0", kBlue));
    for (int k = 1; k <= 9; ++k) {
        const std::string steps = shell::RightAligned(k, 2);
        EXPECT_TRUE(ShowsText(613, 212 - 18 * k, "+" + steps, kBlue)) << k;
        EXPECT_TRUE(ShowsText(616, 212 + 18 * k, "-" + steps, kBlue)) << k;
        for (int y : {220 - 18 * k, 220 + 18 * k}) {
            const int dots = Count(kYellow, {8, y, 610, y + 1});
            EXPECT_GE(dots, 290) << "grid line at y " << y;
            EXPECT_LE(dots, 310) << "grid line at y " << y;
            EXPECT_EQ(Count(kYellow, {8, y - 3, 610, y}), 0) << "one pixel thin at y " << y;
        }
    }

    ASSERT_TRUE(Menu(602));  // 2 is not: the segment falls to (8, 221)
    EXPECT_EQ(Count(kRed, {5, 211, 10, 215}), 0);
    EXPECT_GT(Count(kRed, {5, 219, 10, 224}), 0);
}

TEST_F(TrendGraphScreen, ARecordShorterThanSixHundredDraws) {
    StartWithDraws(300);
    ASSERT_TRUE(OpenGraph());
    EXPECT_EQ(S().CursorLimit, 300);
    EXPECT_TRUE(ShowsText(10, 5, "300  Draws", kPurple));
    // Draw 300 is index 299, an odd index: a Wednesday, 149.5 weeks after January 12, 1991.
    EXPECT_TRUE(ShowsText(140, 20, "Wednesday  November 24, 1993", kPurple));
    // The line covers 300 draws and so ends at x 307.
    EXPECT_GT(RedIn(300, 308), 0);
    EXPECT_EQ(RedIn(312, 634), 0);
}

}  // namespace
