// The Enter New Data screen on pixels and through a person's clicks: the copy of the row on
// opening, the slots, the red rectangles, the message, and the save into the stores and the
// record store, including a save whose write fails.
#include <algorithm>
#include <string>
#include <vector>

#include <QPushButton>
#include <QWidget>

#include "SurfaceChecks.h"
#include "entry/EntryGrid.h"
#include "entry/ReplaceConfirmation.h"
#include "platform/Gdi.h"
#include "platform/WindowHost.h"
#include "shell/Colors.h"
#include "shell/RecordStore.h"
#include "shell/ScreenIds.h"
#include "shell/ShellFixture.h"
#include "shell/SimulatedFairRecord.h"

namespace {

using platform::COLORREF;
using platform::Surface;
namespace color = shell::color;

// Ids that the tests pass to Press; the keyboard test also compares the second with the id stored
// on the focused button.
constexpr int kSave = 1000;
constexpr int kExitWithoutSaving = 1017;
// The padding spaces belong to the drawn text. ExpectShown looks for this one at x 62 and for the
// invalid one at x 65, so text and position go together.
const std::string kValid = "    Data is VALID and CAN be Saved   ";
const std::string kInvalid = "Data is INVALID and CAN'T be Saved";

using surface_checks::ShowsText;

// A store that records what it is asked to write, and fails when told to.
class FakeStore : public shell::RecordStore {
  public:
    // Notes the attempt before deciding its outcome, so a save that fails is listed in `saved`
    // too.
    base::Status SaveDraw(const history::DrawHistory& history, int drawNumber,
                          const history::Draw& numbers) override {
        // Read during the call: 625 while draw 626 is being written shows that the write comes
        // before the history grows.
        totalAtSave = history.TotalDraws;
        saved.push_back({drawNumber, numbers});
        if (failWith.empty())
            return base::Ok();
        return base::Fail(failWith);
    }
    void ReportFailure(const std::string& message) override { reports.push_back(message); }
    // Draw numbers count from 1, so the default publishedDraw of 0 matches no draw and every draw
    // counts as entered.
    history::DrawSource SourceOf(int drawNumber) const override {
        return drawNumber == publishedDraw ? history::DrawSource::Published
                                           : history::DrawSource::Entered;
    }

    int publishedDraw = 0;  // the one draw the store calls published
    // Empty means that the write succeeds; any other text comes back as the failure's message.
    std::string failWith;
    int totalAtSave = 0;
    std::vector<std::pair<int, history::Draw>> saved;
    std::vector<std::string> reports;
};

class EnterNewDataTest : public ShellFixture {
  protected:
    // The tests' stores are locals, already destroyed when this runs, so the pointer is dropped
    // before the base fixture closes down.
    void TearDown() override {
        shell::SetRecordStore(nullptr);
        ShellFixture::TearDown();
    }

    // Opens the data-entry selection, moves to `row` as the cursor buttons would, and opens
    // the grid.
    void OpenRow(int row) {
        Press(1006);
        S().EntryRow = row;
        // A zero-based index that must agree with the row. With 625 draws, row 208 gives 624, the
        // newest draw (number 625); row 209 gives 625, one past the end, which is the draw still
        // to come; row 58 gives 474, draw 475.
        S().DrawCursor = S().History.TotalDraws - 209 + row;
        Press(shell::child::OpenSecondLevel);
        // A fatal assertion returns from this helper only; the calling test goes on.
        ASSERT_EQ(S().ScreenState, shell::screen::EnterNewData);
    }

    // Clicks the middle of the number's cell, taken from the grid's own geometry. A click toggles:
    // it removes a number that is held and adds one that is not, as long as a slot is free.
    static void ClickNumber(int a) {
        const entry::Corners c = entry::CellFrame(a);
        Click((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
    }

    // Element 0 of EntryNumbers is not a slot; slots 1 to 6 become indexes 0 to 5 here.
    static std::vector<int> Slots() {
        return {S().EntryNumbers.begin() + 1, S().EntryNumbers.end()};
    }

    // Settles first so that pending paints have reached the surface. The result is a reference to
    // the active window's surface, so fetch it again after clicks or a change of screen.
    static const Surface& Shown() {
        Settle();
        return Active()->ClientSurface();
    }

    // Tests two opposite corners. The right and bottom edges are exclusive, hence the -1 on x2 and
    // y2.
    static bool HasRectangle(const Surface& s, int a) {
        const entry::Corners r = entry::SelectionRect(a);
        return s.Pixel(r.x1, r.y1) == color::Red && s.Pixel(r.x2 - 1, r.y2 - 1) == color::Red;
    }

    // The six slots and the message as drawn.
    static void ExpectShown(const std::vector<int>& expected) {
        const Surface& s = Shown();
        // The expected message follows from the slots: a single 0, an empty slot, makes the entry
        // invalid.
        bool complete = true;
        for (int i = 1; i <= 6; ++i) {
            const int v = expected[static_cast<std::size_t>(i - 1)];
            complete = complete && v != 0;
            EXPECT_TRUE(ShowsText(s, 48 * i + 3, 77, entry::SlotText(v), color::Blue));
        }
        // Goes through all 47 numbers, not just the expected ones, so a rectangle left behind
        // after deselecting is caught as well. The 0 of an empty slot matches no number.
        for (int a = 1; a <= 47; ++a) {
            const bool selected = std::find(expected.begin(), expected.end(), a) != expected.end();
            EXPECT_EQ(HasRectangle(s, a), selected) << "rectangle of " << a;
        }
        if (complete) {
            EXPECT_TRUE(ShowsText(s, 62, 114, kValid, color::Blue));
        } else {
            EXPECT_TRUE(ShowsText(s, 65, 114, kInvalid, color::Red));
        }
    }
};

TEST_F(EnterNewDataTest, TheFixedPartsStandWhereTheyBelong) {
    OpenRow(208);
    const Surface& s = Shown();
    EXPECT_EQ(s.Pixel(1, 1), color::Red);
    EXPECT_EQ(s.Pixel(355, 244), color::Red);  // the instruction panel, pen width 5
    EXPECT_EQ(s.Pixel(400, 250), color::LightGrey);
    EXPECT_TRUE(ShowsText(s, 373, 260, "Use  Left Mouse Button  to  Select  or", color::Navy));
    EXPECT_TRUE(ShowsText(s, 373, 280, "Deselect  Numbers.    Unwanted  Old", color::Navy));
    EXPECT_TRUE(ShowsText(s, 373, 300, "Numbers Should be First Deselected.", color::Navy));
    EXPECT_TRUE(ShowsText(s, 41, 7, "Enter New Data for:", color::Navy));
    EXPECT_TRUE(ShowsText(s, 80, 33, "Saturday January  4, 1997", color::Yellow));
    for (int slot = 1; slot <= 6; ++slot) {
        // The boxes' left edges stand 48 pixels apart: 44 for slot 1, 284 for slot 6.
        EXPECT_EQ(s.Pixel(48 * slot - 4, 67), color::Red) << "slot box " << slot;
    }
    for (int a = 1; a <= 47; ++a) {
        const entry::Corners frame = entry::CellFrame(a);
        EXPECT_EQ(s.Pixel(frame.x1, frame.y1), color::Navy) << "frame of " << a;
        // One-digit labels get a leading space, so each label is two characters wide.
        const std::string label = a < 10 ? " " + std::to_string(a) : std::to_string(a);
        // Numbers run down the columns, seven to a column: 8 is column 1, row 0, at (93, 151), and
        // 47 is column 6, row 4, at (298, 307).
        EXPECT_TRUE(
            ShowsText(s, 41 * ((a - 1) / 7) + 52, 39 * ((a - 1) % 7) + 151, label, color::Navy));
    }
    // Column 6 has no cells in rows 5 and 6.
    EXPECT_EQ(s.Pixel(41 * 6 + 41, 39 * 5 + 141), color::LightGrey);
}

TEST_F(EnterNewDataTest, TheNewestDrawOpensValidAndTakesOneNumberForAnother) {
    OpenRow(208);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 16, 19, 23, 33, 46}));
    ExpectShown({1, 16, 19, 23, 33, 46});

    // Deselecting leaves a 0, which sorts to the front because the slots are kept ascending.
    ClickNumber(23);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 16, 19, 33, 46}));
    ExpectShown({0, 1, 16, 19, 33, 46});

    ClickNumber(24);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 16, 19, 24, 33, 46}));
    ExpectShown({1, 16, 19, 24, 33, 46});

    ClickNumber(2);  // a seventh number
    EXPECT_EQ(Slots(), (std::vector<int>{1, 16, 19, 24, 33, 46}));
    ExpectShown({1, 16, 19, 24, 33, 46});
}

TEST_F(EnterNewDataTest, TheNextDrawOpensEmptyAndCannotBeSaved) {
    OpenRow(209);
    EXPECT_EQ(Slots(), (std::vector<int>(6, 0)));
    ExpectShown({0, 0, 0, 0, 0, 0});
    FakeStore store;
    // Installed after the grid is open. An empty `saved` then shows that an incomplete entry is
    // stopped before it reaches the store.
    shell::SetRecordStore(&store);
    Press(kSave);
    EXPECT_EQ(S().ScreenState, shell::screen::EnterNewData);
    EXPECT_EQ(S().History.TotalDraws, 625);
    EXPECT_TRUE(store.saved.empty());
}

TEST_F(EnterNewDataTest, ADrawHeldInDrawingOrderShowsSoUntilTheFirstClick) {
    OpenRow(58);  // draw 475
    EXPECT_EQ(Slots(), (std::vector<int>{28, 36, 22, 41, 44, 4}));
    // Column 6, row 5 lies inside the click band but names no number, so the click is handled
    // without touching the slots.
    Click(290, 360);  // an empty cell: refreshes, selects nothing, sorts nothing
    EXPECT_EQ(Slots(), (std::vector<int>{28, 36, 22, 41, 44, 4}));
    ClickNumber(4);
    EXPECT_EQ(Slots(), (std::vector<int>{0, 22, 28, 36, 41, 44}));
}

TEST_F(EnterNewDataTest, ClicksOutsideTheBandOnlyRecordThePosition) {
    OpenRow(208);
    Click(20, 160);  // would name 1 by the hit test, but is left of the band
    // The position is stored even for a click outside the band, so later paints still see it.
    EXPECT_EQ(S().ClickX, 20);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 16, 19, 23, 33, 46}));
    // The next paint hit-tests a position right of the grid: still nothing changes.
    Active()->InvalidateRect(nullptr, true);
    ExpectShown({1, 16, 19, 23, 33, 46});
}

TEST_F(EnterNewDataTest, SavingTheNextDrawAppendsItAndSelectsItBack) {
    FakeStore store;
    shell::SetRecordStore(&store);
    OpenRow(209);
    // Clicked out of order on purpose: the draw must be saved ascending.
    for (int a : {47, 5, 12, 30, 8, 21})
        ClickNumber(a);
    Press(kSave);

    ASSERT_EQ(store.saved.size(), 1u);
    EXPECT_EQ(store.saved[0].first, 626);
    EXPECT_EQ(store.totalAtSave, 625);  // the store writes before the stores change
    const history::Draw expected{5, 8, 12, 21, 30, 47};
    EXPECT_EQ(S().History.TotalDraws, 626);
    EXPECT_EQ(S().History.DrawArchive.back(), expected);
    // The table moves along by one draw: the saved draw takes row 208, the newest, and row 209 is
    // blank again for the next one.
    EXPECT_EQ(S().History.TwoYearTable[208], expected);
    EXPECT_EQ(S().History.TwoYearTable[209], history::Draw{});

    // Back on the selection, with the saved draw, now the newest, selected.
    EXPECT_EQ(S().ScreenState, shell::screen::EnterDataSelectDate);
    EXPECT_EQ(S().EntryRow, 208);
    // 626 - 209 + 208 = 625, the index of draw 626.
    EXPECT_EQ(S().DrawCursor, 625);
    EXPECT_TRUE(Active()->IsMenuItemEnabled(shell::command::EnterDataSelectDateHelp));
    const Surface& s = Shown();
    EXPECT_TRUE(ShowsText(s, 294 + 48 * 6, 168, " 47 ", color::Blue));
    EXPECT_EQ(S().SelectedDateText, "Wednesday January  8, 1997");

    // The selection's moves and the archive selections follow the grown record.
    Press(1022);
    // One step ahead reaches the new empty row, index 626, which lay past the end before the save.
    EXPECT_EQ(S().EntryRow, 209);
    EXPECT_EQ(S().DrawCursor, 626);
    Press(shell::child::Exit);
    Press(1004);
    EXPECT_EQ(S().CursorLimit, 626);
    EXPECT_EQ(S().DrawCursor, 625);
}

TEST_F(EnterNewDataTest, SavingAnOldDrawChangesExactlyThatDraw) {
    FakeStore store;
    shell::SetRecordStore(&store);
    // A copy, since saving changes the history it is compared with.
    const std::vector<history::Draw> before = S().History.DrawArchive;
    OpenRow(100);  // draw 625 - 208 + 100 = 517
    const history::Draw old = before[516];
    ClickNumber(old[0]);
    // The replacement must not be in the draw already, or the click would remove it. The choice is
    // 47, or 46 when 47 was just taken out, and 45 if the draw holds that choice.
    const int added = old[0] == 47 ? 46 : 47;
    ClickNumber(std::find(old.begin(), old.end(), added) == old.end() ? added : 45);
    Press(kSave);

    ASSERT_EQ(store.saved.size(), 1u);
    EXPECT_EQ(store.saved[0].first, 517);
    const std::vector<history::Draw>& after = S().History.DrawArchive;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i != 516) {
            ASSERT_EQ(after[i], before[i]) << "draw " << i + 1;
        }
    }
    EXPECT_NE(after[516], old);
    // The draw is held in both the archive and the two-year table, and a save must change both.
    EXPECT_EQ(S().History.TwoYearTable[100], after[516]);
    EXPECT_EQ(S().EntryRow, 100);
    // The total has not grown, so row 100 still gives index 516.
    EXPECT_EQ(S().DrawCursor, 516);
    EXPECT_EQ(S().ScreenState, shell::screen::EnterDataSelectDate);
}

TEST_F(EnterNewDataTest, AFailedWriteChangesNothingAndKeepsTheEntry) {
    FakeStore store;
    store.failWith = "cannot write /data/draws.csv: No space left on device";
    shell::SetRecordStore(&store);
    OpenRow(208);
    ClickNumber(23);
    ClickNumber(24);
    Press(kSave);

    EXPECT_EQ(S().ScreenState, shell::screen::EnterNewData);
    EXPECT_EQ(Active()->Title, "Enter New Data");
    EXPECT_EQ(Slots(), (std::vector<int>{1, 16, 19, 24, 33, 46}));
    // Neither copy of the draw may change when the write fails.
    EXPECT_EQ(S().History.TwoYearTable[208], (history::Draw{1, 16, 19, 23, 33, 46}));
    EXPECT_EQ(S().History.DrawArchive[624], (history::Draw{1, 16, 19, 23, 33, 46}));
    ASSERT_EQ(store.reports.size(), 1u);
    // The report must name the draw's date and pass on the store's own reason.
    EXPECT_NE(store.reports[0].find("Saturday January  4, 1997"), std::string::npos);
    EXPECT_NE(store.reports[0].find("No space left on device"), std::string::npos);

    // The user can retry once the write succeeds, or leave without saving.
    store.failWith.clear();
    // Nothing is entered again: the slots kept after the failure are what gets saved.
    Press(kSave);
    EXPECT_EQ(S().ScreenState, shell::screen::EnterDataSelectDate);
    EXPECT_EQ(S().History.DrawArchive[624], (history::Draw{1, 16, 19, 24, 33, 46}));
}

TEST_F(EnterNewDataTest, ExitWithoutSavingKeepsTheStores) {
    OpenRow(208);
    ClickNumber(23);
    ClickNumber(24);
    Press(kExitWithoutSaving);
    EXPECT_EQ(S().ScreenState, shell::screen::EnterDataSelectDate);
    EXPECT_EQ(S().History.TwoYearTable[208], (history::Draw{1, 16, 19, 23, 33, 46}));
}

TEST_F(EnterNewDataTest, TheKeyboardStartsOnExitWithoutSaving) {
    OpenRow(208);
    Settle();
    // Asks the window for its focus child, which Qt gives even when the window is not the active
    // one.
    QWidget* focused = Active()->Host()->TopLevel()->focusWidget();
    // Also guards the property read below, as the cast gives null when nothing, or something other
    // than a push button, has the focus.
    ASSERT_NE(qobject_cast<QPushButton*>(focused), nullptr);
    EXPECT_EQ(focused->property("tallyraButtonId").toInt(), kExitWithoutSaving);
}

TEST_F(EnterNewDataTest, SavingTheNumbersHeldWritesNothingAndKeepsTheirOrder) {
    FakeStore store;
    shell::SetRecordStore(&store);
    struct Case {
        int row;
        std::vector<int> clicks;  // numbers clicked off and on again
    };
    // Row 58 is draw 475, held in drawing order; row 208 draw 625.
    for (const Case& c : {Case{58, {}}, Case{58, {22, 22}}, Case{208, {23, 23}}}) {
        // Copied before the grid opens, to compare order as well as numbers afterwards.
        const history::Draw held = S().History.TwoYearTable[static_cast<std::size_t>(c.row)];
        OpenRow(c.row);
        for (int a : c.clicks)
            ClickNumber(a);
        // Clicking 22 off and on leaves row 58's slots sorted, 4 22 28 36 41 44, while the history
        // holds 28 36 22 41 44 4. The same numbers in another order count as no change, so the
        // stored order survives.
        Press(kSave);
        EXPECT_TRUE(store.saved.empty()) << "row " << c.row;
        EXPECT_EQ(S().ScreenState, shell::screen::EnterDataSelectDate);
        EXPECT_EQ(S().History.TwoYearTable[static_cast<std::size_t>(c.row)], held);
        // Leaves the selection, so that the next round's OpenRow starts from the same screen as
        // the first.
        Press(shell::child::Exit);
    }
}

TEST_F(EnterNewDataTest, APublishedDrawIsReplacedOnlyWhenTheUserSaysSo) {
    FakeStore store;
    // Draw 625 is the one in row 208, opened below.
    store.publishedDraw = 625;
    shell::SetRecordStore(&store);
    OpenRow(208);
    ClickNumber(23);
    ClickNumber(24);

    // Cancel must leave screen and slots as they are; the second press below saves the same entry
    // without further clicks.
    EXPECT_EQ(WithDialog([] { Press(kSave); }, entry::kCancelButton), "Replace a Published Draw");
    EXPECT_TRUE(store.saved.empty());
    EXPECT_EQ(S().ScreenState, shell::screen::EnterNewData);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 16, 19, 24, 33, 46}));

    EXPECT_EQ(WithDialog([] { Press(kSave); }, entry::kReplaceButton), "Replace a Published Draw");
    ASSERT_EQ(store.saved.size(), 1u);
    EXPECT_EQ(store.saved[0].first, 625);
    EXPECT_EQ(S().History.DrawArchive[624], (history::Draw{1, 16, 19, 24, 33, 46}));
    EXPECT_EQ(S().ScreenState, shell::screen::EnterDataSelectDate);
}

TEST_F(EnterNewDataTest, TheQuestionNamesTheDrawItsDateAndBothSetsAndDefaultsToCancel) {
    // Built directly, without opening a window, so the wording and the default button can be
    // checked as data.
    const platform::DialogResource dialog = entry::ReplacePublishedDialog(
        475, "Saturday July 29, 1995", {28, 36, 22, 41, 44, 4}, {4, 22, 28, 36, 41, 45});
    std::vector<std::string> texts;
    for (const platform::DialogControl& control : dialog.controls)
        texts.push_back(control.text);
    // The order of the controls counts too. The published numbers keep their drawing order; the
    // new ones are given ascending.
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "Draw 475 of Saturday July 29, 1995 is a published draw.",
                  "Published numbers: 28, 36, 22, 41, 44, 4", "New numbers: 4, 22, 28, 36, 41, 45",
                  "Replace the published numbers with the new ones?", "Replace", "Cancel"}));
    EXPECT_EQ(dialog.defaultButton, entry::kCancelButton);
}

}  // namespace

// While the simulated fair record is shown nothing of it is saved: the grid (open before it
// could only be by a test; the main window refuses the entry screen) writes nothing.
TEST_F(EnterNewDataTest, NothingIsSavedWhileTheSimulatedFairRecordIsShown) {
    FakeStore store;
    shell::SetRecordStore(&store);
    OpenRow(209);
    // Switched only once the grid is open, since the entry screen cannot be reached while the
    // simulated record is shown.
    shell::UseSimulatedRecord(3, 625);
    for (int a : {47, 5, 12, 30, 8, 21})
        ClickNumber(a);
    // The six clicks complete the entry, so the refusal comes from the simulated record and not
    // from an empty slot.
    EXPECT_EQ(WithDialog([] { Press(kSave); }), "Simulated Fair Record");
    EXPECT_TRUE(store.saved.empty());
    EXPECT_EQ(S().History.TotalDraws, 625);
    EXPECT_EQ(S().ScreenState, shell::screen::EnterNewData);
    // Ends the simulated showing, so that it does not carry over into whatever runs next.
    shell::UseRecordInUse();
}
