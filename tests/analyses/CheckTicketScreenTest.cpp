// The ticket screen: opened by its command from the main window, numbers picked and taken
// back by mouse and keyboard, and every figure it draws equal to its reports' (the ticket's
// report and its backtest as a fixed pick), which its Chance dialog holds whole. The sources
// are installed as the program installs them: the ticket's reports.
#include <algorithm>

#include "analyses/ArchiveScreensFixture.h"
#include "analyses/CheckTicketScreen.h"
#include "analyses/TicketGrid.h"
#include "figures/CombinationShapes.h"
#include "figures/TicketOdds.h"
#include "platform/SystemFont.h"
#include "reports/ReportWriters.h"
#include "reports/TicketReports.h"
#include "reports/TicketScreen.h"
#include "reports/Wording.h"
#include "shell/ChanceDialog.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"

namespace {

using analyses::CellCentre;
namespace command = shell::command;

// Installs the two sources that the screen and its Chance dialog draw from, and offers helpers
// that pick numbers, check right-aligned text and find report values by key. Looking up by key
// keeps the tests independent of the order of columns, facts and tables.
class TicketScreen : public ArchiveScreens {
  protected:
    // The built-in record's sources and name, as start-up gives them.
    void SetUp() override {
        // The base set-up comes first, because the lines below write into the state of the started
        // program.
        ArchiveScreens::SetUp();
        S().DrawSources = history::ParseDrawRecord(history::BuiltInRecordText())->sources;
        S().ReportName = "the built-in record";
        // The lambda reads the draws and the record's name when it is called, not when it is
        // installed, so a test that restarts with other draws gets figures for those.
        analyses::SetTicketFiguresSource([](const std::vector<int>& ticket) {
            return reports::TicketScreenFigures(S().History.DrawArchive, Record(), ticket);
        });
        shell::SetChanceTextSource([](const shell::ChanceSelection& selection) {
            // The ticket comes from the dialog's selection rather than from S().Ticket. Any other
            // screen gets an empty text.
            return selection.screen == shell::screen::CheckTicket
                       ? reports::TicketScreenFigures(S().History.DrawArchive, Record(),
                                                      selection.ticket)
                             .fullText
                       : std::string();
        });
    }
    // The sources are set through free functions and not held by the fixture, so they are cleared
    // here, before the base class takes down the program whose state they read.
    void TearDown() override {
        analyses::SetTicketFiguresSource(nullptr);
        shell::SetChanceTextSource(nullptr);
        ArchiveScreens::TearDown();
    }
    static reports::ReportRecord Record() { return {S().ReportName, S().DrawSources}; }
    void Open() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(App().SendCommand(main_, command::CheckTicket));
        Settle();
        ASSERT_EQ(S().ScreenState, shell::screen::CheckTicket);
    }
    // A click on a number already picked takes it back, so a number listed twice would end up
    // unpicked.
    static void PickByMouse(const std::vector<int>& numbers) {
        for (const int n : numbers) {
            const platform::Point at = CellCentre(n);
            Click(at.x, at.y);
        }
    }
    // Whether `text` stands right-aligned at `right` on line `y`.
    static ::testing::AssertionResult ShowsRightAligned(int right, int y, const std::string& text) {
        // Turns the right edge into the left one ShowsText needs: a text 21 pixels wide that ends
        // at 500 is checked from x 479.
        return ShowsText(right - platform::SystemFont::TextWidth(text), y, text,
                         platform::color::Navy);
    }
    static const reports::Cell& CellOf(const reports::Table& table, std::size_t row,
                                       const std::string& key) {
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            if (table.columns[c].key == key)
                return table.rows.at(row).at(c);
        // ADD_FAILURE records the failure and goes on, and the function must still return a
        // reference, so the first cell stands in. The at() calls throw if there is no such row.
        ADD_FAILURE() << "no column " << key;
        return table.rows.at(0).at(0);
    }
    static const reports::Cell& FactOf(const reports::Report& report, const std::string& key) {
        for (const reports::Fact& fact : report.facts)
            if (fact.key == key)
                return fact.value;
        ADD_FAILURE() << "no fact " << key;
        return report.facts.at(0).value;
    }
    static const reports::Table& TableOf(const reports::Report& report, const std::string& key) {
        for (const reports::Table& table : report.tables)
            if (table.key == key)
                return table;
        ADD_FAILURE() << "no table " << key;
        return report.tables.front();
    }
};

TEST_F(TicketScreen, OpensFromTheMainWindowAndPicksAndTakesBackNumbers) {
    Open();
    EXPECT_EQ(Active()->Title, "Check a Ticket");
    EXPECT_FALSE(main_->IsMenuItemEnabled(command::About));  // as any screen greys it
    EXPECT_TRUE(Active()->HasMenuItem(command::IsThisBeyondChance));
    // Picked out of order on purpose: the ticket is kept in ascending order whatever the order of
    // the clicks.
    PickByMouse({33, 3, 47, 1, 19, 26});
    EXPECT_EQ(S().Ticket, (std::vector<int>{1, 3, 19, 26, 33, 47}));
    PickByMouse({42});  // a seventh: nothing
    EXPECT_EQ(S().Ticket.size(), 6u);
    PickByMouse({1});  // taken back
    EXPECT_EQ(S().Ticket, (std::vector<int>{3, 19, 26, 33, 47}));
    // Column 6 and row 6, counted from 0. Columns hold seven numbers read downwards, so this place
    // would be number 49, two below 47. Neither this click nor the next may change the ticket,
    // which the size check after both confirms.
    Click(analyses::kGridLeft + 6 * analyses::kColumnStep + 5,
          analyses::kGridTop + 6 * analyses::kRowStep + 5);  // the empty place under 47
    Click(400, 100);                                         // the figures' panel
    EXPECT_EQ(S().Ticket.size(), 5u);

    // The keyboard's cursor steps as on the data-entry grid and picks what it marks.
    auto& screen = static_cast<analyses::CheckTicketScreen&>(*Active());
    // Sets the cursor directly, so the steps start from a known number whatever the clicks before
    // did to it. Right moves on by a column of seven and down by one: 1, 8, 15, 16.
    screen.KeyNumber = 1;
    for (const int key : {platform::VK_RIGHT, platform::VK_RIGHT, platform::VK_DOWN})
        App().SendKey(Active(), key, nullptr);
    EXPECT_EQ(screen.KeyNumber, 16);
    App().SendKey(Active(), platform::VK_RETURN, nullptr);
    Settle();
    // The ticket had five numbers, so 16 fits as the sixth and takes its place in the order.
    EXPECT_EQ(S().Ticket, (std::vector<int>{3, 16, 19, 26, 33, 47}));
    EXPECT_EQ(Active()->KeyboardMark().left, analyses::CellMark(16).left);

    // The picks outlast the screen; "Clear Ticket" empties them.
    ASSERT_TRUE(Press(shell::child::Exit));
    EXPECT_EQ(S().ScreenState, shell::screen::Main);
    EXPECT_TRUE(main_->IsMenuItemEnabled(command::About));
    Open();
    EXPECT_EQ(S().Ticket.size(), 6u);
    ASSERT_TRUE(Press(shell::child::ClearTicket));
    EXPECT_TRUE(S().Ticket.empty());
    EXPECT_TRUE(ShowsText(14, 266, "Ticket: 0 of 6 picked", platform::color::Blue));
}

// Checks each figure along two ways where it can: the report against a count made here, and the
// pixels against the report's text. An error shared by the screen and its report would still show.
TEST_F(TicketScreen, EveryFigureOnTheScreenIsItsReports) {
    Open();
    PickByMouse({42, 3, 11, 19, 26, 33});
    const figures::Combination ticket{3, 11, 19, 26, 33, 42};
    // The range is in indexes from 0, so {0, 624} covers all 625 draws.
    const reports::Report report = reports::TicketReport(
        S().History.DrawArchive, Record(), {0, 624}, reports::kEveryDraw, ticket, {}, {});

    // The red frames of the picks, and no other.
    for (int a = 1; a <= 47; ++a) {
        const platform::Rect pick = analyses::PickFrame(a);
        const bool picked = std::find(ticket.begin(), ticket.end(), a) != ticket.end();
        // Samples one pixel halfway down the frame's left edge, clear of the number, and expects
        // red exactly when the number is picked.
        EXPECT_EQ(Shown().Pixel(pick.left, (pick.top + pick.bottom) / 2) == kRed, picked) << a;
    }
    EXPECT_TRUE(ShowsText(14, 266, "Ticket: 3 11 19 26 33 42", kBlue));

    // The shapes: each value and share as the report gives them, and as counted here.
    const reports::Table& shapes = TableOf(report, "shapes");
    const figures::ShapeValues values = figures::ShapesOf(ticket);
    for (std::size_t s = 0; s < figures::kShapes.size(); ++s) {
        // The first row stands at y 27, below the heading, and each further one 17 pixels lower:
        // 27, 44, 61. Row s of the report's table must belong to kShapes[s].
        const int y = 8 + 17 + 2 + 17 * static_cast<int>(s);
        const int value = values[s];
        EXPECT_EQ(CellOf(shapes, s, "value").integer, value);
        EXPECT_TRUE(ShowsRightAligned(500, y, std::to_string(value)));
        const std::string share = CellOf(shapes, s, "share").text;
        // 10,737,573 is the number of ways to choose 6 of 47 numbers, so the quotient is the share
        // of all combinations with this value.
        EXPECT_EQ(
            share,
            reports::PercentText(
                figures::CombinationsWith(figures::kShapes[s].shape, value) / 10'737'573.0, 4));
        EXPECT_TRUE(ShowsRightAligned(626, y, share)) << share;
    }

    // The tiers: the odds, the past draws that matched and how many are reconstructed.
    const reports::Table& levels = TableOf(report, "match_levels");
    for (int k = 3; k <= 6; ++k) {
        // Rows for 3 to 6 matches stand at y 239, 256, 273 and 290. The report's table has a row
        // for each count from 0, so k is also its row index.
        const int y = 220 + 17 + 2 + 17 * (k - 3);
        int draws = 0, reconstructed = 0;
        for (int i = 0; i < 625; ++i) {
            const history::Draw& d = S().History.DrawArchive[static_cast<std::size_t>(i)];
            const int matched = static_cast<int>(std::count_if(
                ticket.begin(), ticket.end(), [&](int n) { return history::Holds(d, n); }));
            // Each comparison adds 1 when true and 0 when false, so a draw counts only in the tier
            // it matches exactly.
            draws += matched == k;
            reconstructed += matched == k && shell::IsReconstructedDraw(i);
        }
        EXPECT_EQ(CellOf(levels, static_cast<std::size_t>(k), "draws").integer, draws);
        EXPECT_TRUE(
            ShowsText(364, y, CellOf(levels, static_cast<std::size_t>(k), "chance").text, kNavy));
        // For k = 3, 20 x 10,660 = 213,200 combinations match, and 10,737,573 / 213,200 gives 1 in
        // 50.4. This must be the same text, at the same place, as the report's chance.
        EXPECT_TRUE(ShowsText(
            364, y, reports::OneInText(figures::CombinationsMatching(k) / 10'737'573.0), kNavy));
        EXPECT_TRUE(ShowsRightAligned(500, y, std::to_string(draws)));
        EXPECT_TRUE(ShowsRightAligned(626, y, std::to_string(reconstructed)));
    }

    // The play from the 209th draw, and the Chance dialog's text: both reports whole.
    reports::BacktestRule rule;
    rule.rule = figures::PickRule::Fixed;
    rule.ticket = ticket;
    // The last draw is given as index 624. Play starts after the first 208 draws, which leaves 625
    // - 208 = 417, the count looked for below.
    const reports::Report backtest =
        reports::BacktestReport(S().History.DrawArchive, Record(), 624, rule);
    const figures::TicketFigures f = analyses::CurrentTicketFigures();
    // The figures are sought as parts of the sentence, so its other words may change. The explicit
    // std::string gives the list's elements one type.
    for (const std::string& figure :
         {std::to_string(FactOf(backtest, "matched").integer),
          reports::FormatFixed(FactOf(backtest, "expected_matched").real, 2),
          reports::FormatP(*backtest.tests.at(0).p), std::string("417 draws")})
        EXPECT_NE(f.backtest.find(figure), std::string::npos) << figure << " in " << f.backtest;
    // ShowsText compares only the cells of the text it is given, so this checks the start of a
    // longer line.
    EXPECT_TRUE(ShowsText(14, 290, "Played every draw from draw 209 to 625", kNavy));
    std::vector<std::string> shown;
    const std::string caption = WithDialog([&] {
        // Queued before the command, so that it fires while the dialog is open and its texts can
        // be read. If no dialog opens, shown stays empty and the size check below fails.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = App().OpenDialog())
                shown = dialog->ShownTexts();
        });
        ASSERT_TRUE(Menu(command::IsThisBeyondChance));
    });
    EXPECT_EQ(caption, "Is This Beyond Chance?");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], reports::WriteText(report) + "\n" + reports::WriteText(backtest));

    // The screen reader's description names the ticket and its figures.
    const std::string description = shell::DescribeScreen(shell::screen::CheckTicket);
    EXPECT_NE(description.find("Ticket: 3 11 19 26 33 42"), std::string::npos);
    // The sum is 3 + 11 + 19 + 26 + 33 + 42 = 134. These literals hold for the built-in record and
    // this ticket, and must be worked out again if either changes.
    EXPECT_NE(description.find("Sum 134, 1.1832% of all combinations"), std::string::npos);
    EXPECT_NE(description.find("3 matched: odds 1 in 50.4, 13 past draws, 13 of them "
                               "reconstructed"),
              std::string::npos)
        << description;
}

TEST_F(TicketScreen, ARecordOfTwoHundredAndEightDrawsHasNoPlayToShow) {
    // Restarts the program and replaces main_, so it must come before Open. With 208 draws there
    // is no 209th, where play would begin.
    StartWithDraws(208);
    Open();
    PickByMouse({1, 2, 3, 4, 5, 6});
    EXPECT_NE(analyses::CurrentTicketFigures().backtest.find("no draw after its first 208"),
              std::string::npos);
    EXPECT_TRUE(ShowsText(14, 290, "The record has no draw after its first", kNavy));
}

}  // namespace
