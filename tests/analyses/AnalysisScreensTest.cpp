// The analysis screens on pixels, where the picture can go wrong: the stubs of the lowest
// bars, the guides under later bars, the fixed-width texts with their signs, the clicks that
// pick a number, and a user's record of another length.
#include <string>
#include <vector>

#include "SurfaceChecks.h"
#include "analyses/ConjunctionAnalyzer.h"
#include "platform/Gdi.h"
#include "shell/Colors.h"
#include "shell/InternalCommands.h"
#include "shell/ScreenIds.h"
#include "shell/ShellFixture.h"

namespace {

using platform::COLORREF;
using platform::Surface;
using surface_checks::ShowsText;
namespace color = shell::color;

constexpr int BarX(int number) {
    return 12 * number + 49;
}

class AnalysisScreensTest : public ShellFixture {
  protected:
    const Surface& Shown() {
        Settle();
        return Active()->ClientSurface();
    }
    // How many pixels of row y, x from x1 to x2 - 1, are `c`.
    int CountInRow(int y, int x1, int x2, COLORREF c) {
        return surface_checks::CountOf(Shown(), c, {x1, y, x2, y + 1});
    }
    // Replaces the record in use: rows of the newest 208 draws as given, older draws filler.
    void UseRecord(std::vector<history::Draw> draws) { S().History = history::DrawHistory(draws); }
};

TEST_F(AnalysisScreensTest, FrequencyAnalyzerStubsGuidesAndScale) {
    Press(1000);
    const Surface& s = Shown();
    // Number 13 has the lowest count: a stub below the base and no guide.
    EXPECT_EQ(s.Pixel(BarX(13), 356), color::Purple);
    EXPECT_EQ(s.Pixel(BarX(13), 353), color::LightGrey);
    EXPECT_EQ(CountInRow(356, 41, BarX(13) - 1, color::Magenta), 0);
    // Numbers 17 and 37 reach y 32; 37's guide runs under 17's bar, drawn later over it.
    // The round end of the wide pen puts one pixel above the top row, in the bar's column.
    EXPECT_EQ(s.Pixel(BarX(37), 32), color::Purple);
    EXPECT_EQ(s.Pixel(BarX(37), 31), color::Purple);
    EXPECT_EQ(s.Pixel(BarX(37) - 1, 31), color::LightGrey);
    EXPECT_EQ(s.Pixel(BarX(37), 30), color::LightGrey);
    for (int dx = 0; dx <= 1; ++dx)  // its own guide ends at its column, left of it
        EXPECT_EQ(s.Pixel(BarX(17) + dx, 32), color::Purple) << dx;
    EXPECT_GT(CountInRow(32, 41, BarX(17) - 1, color::Magenta), 50);
    EXPECT_GT(CountInRow(32, BarX(17) + 2, BarX(37) - 1, color::Magenta), 50);
    // Labels 18..36 one per count; the base label 17.
    EXPECT_TRUE(ShowsText(s, 8, 350, " 17", color::Navy));
    EXPECT_TRUE(ShowsText(s, 8, 347 - 17, " 18", color::Navy));
    EXPECT_TRUE(ShowsText(s, 8, 347 - 17 * 19, " 36", color::Navy));
    EXPECT_EQ(s.Pixel(35, 355 - 17), color::Purple);
    EXPECT_TRUE(ShowsText(s, 450, 5, "Past 2 Years - 208 Draws", color::Maroon));
    // The numbers read downwards: tens above units, a blank above 1..9.
    EXPECT_TRUE(ShowsText(s, 12 * 47 + 45, 363, "4", color::Yellow));
    EXPECT_TRUE(ShowsText(s, 12 * 47 + 45, 376, "7", color::Yellow));
    EXPECT_TRUE(ShowsText(s, 12 * 3 + 45, 363, " ", color::Yellow));

    Press(721);
    const Surface& weeks = Shown();
    EXPECT_TRUE(ShowsText(weeks, 450, 5, "Past 6 Weeks - 12 Draws ", color::Maroon));
    for (int value = 1; value <= 4; ++value)
        EXPECT_TRUE(
            ShowsText(weeks, 8, 347 - 82 * value, "  " + std::to_string(value), color::Navy));
}

TEST_F(AnalysisScreensTest, RegressionRowsKeepTheirSignsInFixedFields) {
    S().TestedNumber = 1;
    Press(1001);
    const Surface& s = Shown();
    EXPECT_TRUE(ShowsText(s, 610, 3, " 1", color::Yellow));
    EXPECT_TRUE(ShowsText(s, 10, 18, "Past 2 Years", color::Blue));
    EXPECT_TRUE(ShowsText(s, 205, 18, "  -0.93", color::Blue));
    EXPECT_TRUE(ShowsText(s, 310, 18, " -0.1717", color::Blue));
    EXPECT_TRUE(ShowsText(s, 370, 18, "{ 2.950%}", color::Blue));
    EXPECT_TRUE(ShowsText(s, 510, 18, "12.02%", color::Blue));
    EXPECT_TRUE(ShowsText(s, 570, 18, "{12.77%}", color::Blue));
    EXPECT_TRUE(ShowsText(s, 205, 63, "   8.55", color::Red));
    EXPECT_TRUE(ShowsText(s, 370, 63, "{11.111%}", color::Red));
    EXPECT_TRUE(ShowsText(s, 205, 78, "  38.46", color::Magenta));
    EXPECT_TRUE(ShowsText(s, 510, 78, " 8.33%", color::Magenta));
    // The hit of row 2 (x 12) and the two-year line drawn over it at its left end.
    EXPECT_EQ(s.Pixel(12, 200), color::Purple);
    EXPECT_EQ(s.Pixel(9, 245), color::Blue);
    EXPECT_EQ(s.Pixel(12, 245), color::Blue);  // the line is drawn over the bar
    EXPECT_EQ(s.Pixel(627, 297), color::Blue);

    Press(1015);  // Number DOWN: 1 wraps to 47
    EXPECT_TRUE(ShowsText(Shown(), 610, 3, "47", color::Yellow));
}

TEST_F(AnalysisScreensTest, RegressionWithoutSpreadShowsDashesAndCutsAHundredPercent) {
    // Number 1 in the 12 newest draws only, number 47 never.
    std::vector<history::Draw> draws(208, history::Draw{2, 3, 4, 5, 6, 7});
    for (int i = 196; i < 208; ++i)
        draws[i] = {1, 3, 4, 5, 6, 7};
    UseRecord(draws);
    S().TestedNumber = 1;
    Press(1001);
    const Surface& s = Shown();
    EXPECT_TRUE(ShowsText(s, 310, 78, "  --.---", color::Magenta));
    EXPECT_TRUE(ShowsText(s, 370, 78, "{--.---%}", color::Magenta));
    EXPECT_TRUE(ShowsText(s, 510, 78, "100.00", color::Magenta));
    EXPECT_EQ(s.Pixel(3 * 300, 161), color::LightGrey);  // off the chart: nothing there
    EXPECT_EQ(s.Pixel(600, 161), color::Magenta);        // flat at its base row

    S().TestedNumber = 47;
    Active()->InvalidateRect(nullptr, false);
    const Surface& none = Shown();
    EXPECT_TRUE(ShowsText(none, 205, 18, "   0.00", color::Blue));
    EXPECT_TRUE(ShowsText(none, 510, 18, " 0.00%", color::Blue));
    EXPECT_TRUE(ShowsText(none, 310, 18, "  --.---", color::Blue));
    EXPECT_EQ(none.Pixel(9, 297), color::Blue);
    EXPECT_EQ(none.Pixel(597, 161), color::Magenta);
    EXPECT_EQ(none.Pixel(595, 161), color::LightGrey);
}

TEST_F(AnalysisScreensTest, ConjunctionBarsLabelsAndHeader) {
    S().TestedNumber = 1;
    Press(1002);
    const Surface& s = Shown();
    EXPECT_TRUE(ShowsText(s, 480, 5, " 1", color::Yellow));
    EXPECT_TRUE(ShowsText(s, 558, 5, " 25", color::Yellow));
    EXPECT_TRUE(ShowsText(s, 590, 5, "Times", color::Purple));
    EXPECT_TRUE(ShowsText(s, 12 + 45, 376, "1", color::Yellow));
    EXPECT_TRUE(ShowsText(s, 24 + 45, 376, "2", color::Maroon));
    // Number 19 reaches y 40; 14, 15 and 47 are stubs; the tested number has no bar.
    EXPECT_EQ(s.Pixel(BarX(19), 40), color::Navy);
    EXPECT_EQ(s.Pixel(BarX(19) + 1, 39), color::LightGrey);
    EXPECT_EQ(s.Pixel(BarX(19), 38), color::LightGrey);
    for (int n : {14, 15, 47})
        EXPECT_EQ(s.Pixel(BarX(n), 356), color::Navy) << n;
    EXPECT_EQ(s.Pixel(BarX(1), 350), color::LightGrey);
    for (int value = 1; value <= 7; ++value)
        EXPECT_TRUE(ShowsText(s, 8, 347 - 45 * value, "  " + std::to_string(value), color::Purple));
    EXPECT_TRUE(ShowsText(s, 8, 348, "  0", color::Purple));

    Press(721);
    EXPECT_TRUE(ShowsText(Shown(), 590, 5, "Time ", color::Purple));
    EXPECT_EQ(Shown().Pixel(BarX(16), 38), color::Navy);
}

TEST_F(AnalysisScreensTest, ConjunctionClickPicksAColumnAndKeepsIt) {
    S().TestedNumber = 1;
    Press(1002);
    auto* screen = static_cast<analyses::ConjunctionAnalyzer*>(Active());
    struct Case {
        int x, y, number;  // number 0: not taken, the number stays
    };
    for (const Case& c :
         {Case{55, 200, 1}, Case{66, 200, 1}, Case{67, 200, 2}, Case{618, 392, 47},
          Case{54, 200, 0}, Case{619, 200, 0}, Case{300, 30, 0}, Case{300, 393, 0}}) {
        S().TestedNumber = 5;
        Click(c.x, c.y);
        EXPECT_EQ(S().TestedNumber, c.number != 0 ? c.number : 5) << c.x << "," << c.y;
    }
    // A kept click is applied again on every paint, across a period change.
    Click(277, 200);
    EXPECT_EQ(S().TestedNumber, 19);
    S().TestedNumber = 3;
    Press(719);
    EXPECT_EQ(S().TestedNumber, 19);
    EXPECT_TRUE(ShowsText(Shown(), 480, 5, "19", color::Yellow));
    EXPECT_EQ(screen->ConjunctionClickX, 277);
}

TEST_F(AnalysisScreensTest, OverdueBarsAndGuides) {
    Press(1003);
    const Surface& s = Shown();
    // Number 33 rates hottest: a stub and no guide.
    EXPECT_EQ(s.Pixel(BarX(33), 356), color::Maroon);
    EXPECT_EQ(s.Pixel(BarX(33), 353), color::LightGrey);
    EXPECT_EQ(CountInRow(355, 45, BarX(33) - 1, color::Magenta), 0);
    // Number 26 tops out at y 27 with its guide on the row above; 20's guide is at y 342.
    EXPECT_EQ(s.Pixel(BarX(26), 27), color::Maroon);
    EXPECT_GT(CountInRow(26, 45, BarX(24) - 1, color::Magenta), 50);
    EXPECT_EQ(s.Pixel(BarX(20), 343), color::Maroon);
    EXPECT_GT(CountInRow(342, 45, BarX(19) - 1, color::Magenta), 50);
    // Numbers 1 and 7 share a rating: bars of 272 pixels.
    EXPECT_EQ(s.Pixel(BarX(1), 355 - 272), color::Maroon);
    EXPECT_EQ(s.Pixel(BarX(7), 355 - 272), color::Maroon);
    // The rating axis: labels 0..10, a tick for 1..10.
    EXPECT_TRUE(ShowsText(s, 18, 347, " 0", color::Navy));
    EXPECT_TRUE(ShowsText(s, 18, 347 - 330, "10", color::Navy));
    EXPECT_EQ(s.Pixel(36, 25), color::Blue);
    EXPECT_EQ(s.Pixel(36, 355), color::LightGrey);
}

TEST_F(AnalysisScreensTest, PatternsMarksAndTheirRecolouring) {
    S().TestedNumber = 1;
    Press(1005);
    const Surface& s = Shown();
    for (int y = 25; y <= 30; ++y) {
        EXPECT_EQ(s.Pixel(11, y), color::Yellow) << y;   // row 2
        EXPECT_EQ(s.Pixel(629, y), color::Yellow) << y;  // row 208
    }
    EXPECT_EQ(s.Pixel(11, 31), color::LightGrey);
    EXPECT_EQ(s.Pixel(12, 25), color::LightGrey);
    EXPECT_EQ(surface_checks::CountOf(s, color::Yellow, {8, 25, 630, 31}), 25 * 6);
    EXPECT_TRUE(ShowsText(s, 604, 5, " 1 ", color::Yellow));

    Click(300, 350);  // number 47's row
    EXPECT_EQ(S().TestedNumber, 47);
    const Surface& after = Shown();
    EXPECT_EQ(after.Pixel(11, 25), color::Purple);
    EXPECT_EQ(after.Pixel(3 * 26 + 5, 347), color::Yellow);
    EXPECT_EQ(surface_checks::CountOf(after, color::Yellow, {8, 347, 630, 353}), 25 * 6);
    EXPECT_TRUE(ShowsText(after, 604, 5, "47 ", color::Yellow));

    S().TestedNumber = 12;
    shell::SendInternalCommand(shell::CM_REDRAW_PATTERN_MAP);
    Click(300, 7 * 7 + 17);  // number 7's row: " 7 " over "12 "
    EXPECT_TRUE(ShowsText(Shown(), 604, 5, " 7 ", color::Yellow));
}

// The screens keep their figures between paints: a change of the record while one is open (a
// save or an import from a window beneath it) must show at its next paint.
TEST_F(AnalysisScreensTest, KeptFiguresFollowAChangeOfTheRecord) {
    const auto repainted = [&]() -> const Surface& {
        Active()->InvalidateRect(nullptr, true);
        return Shown();
    };
    Press(1004);
    Press(1020);
    ASSERT_TRUE(ShowsText(Shown(), 3, 355, "  62", color::Purple));
    UseRecord(std::vector<history::Draw>(625, history::Draw{2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(ShowsText(repainted(), 3, 355, "   0", color::Purple));
    Press(shell::child::ExitSecondLevel);
    Press(shell::child::Exit);

    S().TestedNumber = 2;
    Press(1005);
    ASSERT_EQ(Shown().Pixel(629, 7 * 2 + 18), color::Yellow);  // row 208 holds 2
    ASSERT_TRUE(S().History.ReplaceDraw(208, {1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(repainted().Pixel(629, 7 * 2 + 18), color::LightGrey);
    EXPECT_EQ(Shown().Pixel(629, 7 * 1 + 18), color::Purple);
    Press(shell::child::Exit);

    Press(1001);
    ASSERT_EQ(Shown().Pixel(12, 200), color::Purple);  // the hit of row 2
    UseRecord(std::vector<history::Draw>(300, history::Draw{1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(repainted().Pixel(12, 200), color::LightGrey);
}

// The count charts keep their figures too: each one's tallest bar falls to a stub once the
// record holds no draw of its number.
TEST_F(AnalysisScreensTest, KeptCountChartsFollowAChangeOfTheRecord) {
    struct Case {
        int button;
        int x, y;  // a pixel of a tall bar in today's record
        COLORREF bar;
    };
    const history::DrawHistory builtIn = S().History;
    for (const Case& c :
         {Case{1000, BarX(37), 32, color::Purple}, Case{1002, BarX(19), 40, color::Navy},
          Case{1003, BarX(26), 27, color::Maroon}}) {
        SCOPED_TRACE(c.button);
        S().History = builtIn;
        S().TestedNumber = 1;
        Press(c.button);
        ASSERT_EQ(Shown().Pixel(c.x, c.y), c.bar);
        Active()->InvalidateRect(nullptr, true);
        ASSERT_EQ(Shown().Pixel(c.x, c.y), c.bar) << "a repaint draws what it drew";
        UseRecord(std::vector<history::Draw>(625, history::Draw{2, 3, 4, 5, 6, 7}));
        Active()->InvalidateRect(nullptr, true);
        EXPECT_EQ(Shown().Pixel(c.x, c.y), color::LightGrey);
        Press(shell::child::Exit);
    }
}

TEST_F(AnalysisScreensTest, FrequencyChartAtTheLastDraw) {
    Press(1004);
    Press(1020);
    ASSERT_EQ(S().ScreenState, shell::screen::FrequencyChart);
    const Surface& s = Shown();
    EXPECT_TRUE(ShowsText(s, 51, 395, "Saturday January 12, 1991", color::Blue));
    EXPECT_TRUE(ShowsText(s, 51, 415, S().SelectedDrawCountText, color::Blue));
    EXPECT_EQ(S().SelectedDrawCountText.substr(25), "     (625 Draws)");
    EXPECT_TRUE(ShowsText(s, 3, 355, "  62", color::Purple));
    EXPECT_TRUE(ShowsText(s, 3, 355 - 16 - 8, "  64", color::Purple));  // offset trunc(2 x 331/41)
    EXPECT_EQ(s.Pixel(37, 355 - 8), color::Purple);                     // 63: a short tick
    EXPECT_EQ(s.Pixel(35, 355 - 8), color::LightGrey);
    // Number 39 (highest) reaches y 24, number 7 (lowest) is a stub.
    EXPECT_EQ(s.Pixel(BarX(39), 24), color::Purple);
    EXPECT_EQ(s.Pixel(BarX(7), 356), color::Purple);
    EXPECT_EQ(s.Pixel(BarX(7), 353), color::LightGrey);
}

TEST_F(AnalysisScreensTest, FrequencyChartOfAUsersShorterRecord) {
    // 300 draws: the chart counts up to the last of them.
    std::vector<history::Draw> draws(300, history::Draw{2, 3, 4, 5, 6, 7});
    draws[0] = {1, 3, 4, 5, 6, 7};
    UseRecord(draws);
    Press(1004);
    Press(1020);
    ASSERT_EQ(S().DrawCursor, 299);
    const Surface& s = Shown();
    EXPECT_EQ(S().SelectedDrawCountText.substr(S().SelectedDrawCountText.size() - 11),
              "(300 Draws)");
    EXPECT_TRUE(ShowsText(s, 51, 415, S().SelectedDrawCountText, color::Blue));
    // Counts 300 (2..7), 299 (3..7 less one), 1 (number 1), 0 (others): spread 300.
    EXPECT_TRUE(ShowsText(s, 3, 355, "   0", color::Purple));
    EXPECT_EQ(s.Pixel(BarX(3), 24), color::Purple);
    EXPECT_EQ(s.Pixel(BarX(1), 356), color::Purple);  // 1 x 331/300 truncates to 1 pixel
    EXPECT_EQ(s.Pixel(BarX(1), 354), color::Purple);
}

}  // namespace

namespace {

// "Show Fair Range" draws the band's two lines over the chart, in orange, and only while it
// is checked (the picture is the specified one otherwise).
TEST_F(AnalysisScreensTest, TheFairRangeIsDrawnOnlyWhileItIsChecked) {
    Press(1000);
    const int top = 355 - 19 * 17, bottom = 355 - 17;  // counts 36 and 18 of the past 2 years
    EXPECT_EQ(CountInRow(top, 42, 631, color::Orange), 0);
    ASSERT_TRUE(Menu(shell::command::ShowFairRange));
    EXPECT_GT(CountInRow(top, 42, 631, color::Orange), 500);
    EXPECT_GT(CountInRow(bottom, 42, 631, color::Orange), 500);
    // Over the bars: drawn after them.
    EXPECT_EQ(Shown().Pixel(BarX(20), bottom), color::Orange);
    ASSERT_TRUE(Menu(shell::command::ShowFairRange));
    EXPECT_EQ(CountInRow(top, 42, 631, color::Orange), 0);
    EXPECT_EQ(CountInRow(bottom, 42, 631, color::Orange), 0);
}

}  // namespace
