// The tested number, time period and cursor commands with their bounds, wraps and redraws,
// driven through the screens' own buttons and menus.
#include <vector>

#include "ShellFixture.h"
#include "shell/ScreenIds.h"

namespace {

class SelectionCommandsTest : public ShellFixture {};

TEST_F(SelectionCommandsTest, TestedNumberWrapsAtBothEnds) {
    Press(1001);  // Regression Analyzer
    S().TestedNumber = 1;
    Press(shell::child::NumberDown);
    EXPECT_EQ(S().TestedNumber, 47);
    Press(shell::child::NumberUp);
    EXPECT_EQ(S().TestedNumber, 1);
    Press(shell::child::NumberUp);
    EXPECT_EQ(S().TestedNumber, 2);
    EXPECT_TRUE(Menu(623));
    EXPECT_EQ(S().TestedNumber, 23);
    EXPECT_TRUE(Menu(647));
    EXPECT_EQ(S().TestedNumber, 47);
}

TEST_F(SelectionCommandsTest, PeriodButtonsAndTheTimePeriodMenu) {
    Press(1000);  // Frequency Analyzer
    for (int id = 717; id <= 721; ++id) {
        Press(id);
        EXPECT_EQ(S().TimePeriod, id - 716);
    }
    Press(shell::child::Exit);
    Press(1008);  // Skipping Habit Table
    for (int id = 101; id <= 106; ++id) {
        EXPECT_TRUE(Menu(id));
        EXPECT_EQ(S().TimePeriod, id - 100);
    }
    EXPECT_TRUE(Menu(623));
    EXPECT_EQ(S().TestedNumber, 23);
}

struct CursorCase {
    int from;
    int key;  // a button id, or a "Go Back"/"Go Forward" command
    int to;
};

TEST_F(SelectionCommandsTest, ArchiveCursorStaysWithinTheSelectableDraws) {
    const std::vector<CursorCase> cases = {
        {10, 1021, 9},  {0, 1021, 0},   {623, 1022, 624}, {624, 1022, 624}, {10, 1023, 2},
        {7, 1023, 0},   {8, 1023, 0},   {620, 1024, 624}, {616, 1024, 624}, {615, 1024, 623},
        {300, 1025, 0}, {3, 1026, 624}, {150, 301, 50},   {99, 301, 0},     {100, 301, 0},
        {624, 304, 0},  {0, 404, 624},  {100, 401, 200},  {524, 401, 624},  {523, 401, 623},
    };
    for (int mainButton : {1004, 1007}) {
        Press(mainButton);
        for (const CursorCase& c : cases) {
            S().DrawCursor = c.from;
            if (c.key > 1000) {
                Press(c.key);
            } else {
                EXPECT_TRUE(Menu(c.key));
            }
            EXPECT_EQ(S().DrawCursor, c.to)
                << "screen " << mainButton << " from " << c.from << " key " << c.key;
        }
        Press(shell::child::Exit);
    }
}

TEST_F(SelectionCommandsTest, EntryCursorMovesRowAndDrawTogether) {
    struct EntryCase {
        int fromRow;
        int key;
        int toRow;
    };
    const std::vector<EntryCase> cases = {
        {208, 1022, 209}, {209, 1022, 209}, {1, 1021, 1},     {100, 1021, 99},
        {5, 1023, 1},     {9, 1023, 1},     {10, 1023, 2},    {203, 1024, 209},
        {201, 1024, 209}, {194, 1024, 202}, {209, 1026, 208}, {3, 1026, 208},
    };
    Press(1006);
    const int total = S().History.TotalDraws;
    for (const EntryCase& c : cases) {
        S().EntryRow = c.fromRow;
        S().DrawCursor = total - 209 + c.fromRow;
        Press(c.key);
        EXPECT_EQ(S().EntryRow, c.toRow) << "from row " << c.fromRow << " key " << c.key;
        EXPECT_EQ(S().DrawCursor, total - 209 + c.toRow);
    }
}

TEST_F(SelectionCommandsTest, EveryCursorCommandRedrawsTheDatePanelEvenWithoutAMove) {
    Press(1004);
    S().DrawCursor = 0;
    S().SelectedDateText.clear();
    Press(1021);  // cannot move below the first draw
    EXPECT_EQ(S().DrawCursor, 0);
    EXPECT_EQ(S().SelectedDateText, "Saturday January 12, 1991");
    EXPECT_EQ(S().SelectedDrawCountText, "Saturday January 12, 1991     (1 Draw)");
    Press(1026);
    EXPECT_EQ(S().SelectedDrawCountText, "Saturday January  4, 1997     (625 Draws)");
}

TEST_F(SelectionCommandsTest, CursorCommandsDoNothingWhileTheSecondLevelIsOpen) {
    Press(1007);
    Press(shell::child::OpenSecondLevel);
    ASSERT_EQ(S().ScreenState, 12);
    platform::Window* selection = Active()->Parent();
    S().SelectedDateText = "unchanged";
    for (int id : {1021, 1022, 1023, 1024, 1025, 1026}) {
        App().NotifyParent(selection->FindButton(id));
        Settle();
    }
    EXPECT_EQ(S().DrawCursor, 0);
    EXPECT_EQ(S().SelectedDateText, "unchanged");
}

}  // namespace
