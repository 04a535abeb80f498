// Any draw in two steps on the date-selection screens: what a typed date or number names, a
// click on a day of the month calendar, and "Go to Date..." with its dialog, which keeps what
// was typed and says why when it names no draw to choose.
#include <QTimer>
#include <deque>
#include <functional>
#include <string>

#include "ShellFixture.h"
#include "shell/DateSelectionScreen.h"
#include "shell/DrawChoice.h"
#include "shell/GoToDate.h"
#include "shell/ScreenIds.h"

namespace {

using shell::ChoosableDraws;
using shell::DrawNamedBy;

TEST(DrawChoice, ATypedDateOrNumberNamesADrawTheScreenChooses) {
    const ChoosableDraws all{0, 624};
    for (const auto& [typed, index] : std::vector<std::pair<std::string, int>>{
             {"475", 474},
             {" 1995-07-29 ", 474},
             {"7/29/1995", 474},
             {"July 29, 1995", 474},
             {"Sat 7/29/1995", 474},
             {"1", 0},
             {"625", 624},
             {"Jan 4, 1997", 624},
         }) {
        const base::Result<int> named = DrawNamedBy(typed, all);
        ASSERT_TRUE(named) << typed << ": " << named.error();
        EXPECT_EQ(*named, index) << typed;
    }
    // The data entry's selection: the last 208 draws and the next one.
    const ChoosableDraws entry{417, 625};
    for (const char* typed : {"626", "1997-01-08"}) {
        const base::Result<int> named = DrawNamedBy(typed, entry);
        ASSERT_TRUE(named) << typed << ": " << named.error();
        EXPECT_EQ(*named, 625) << typed;
    }

    for (const auto& [typed, draws, says] :
         std::vector<std::tuple<std::string, ChoosableDraws, std::string>>{
             {"", all, "Type a date (1995-07-29, 7/29/1995 or July 29, 1995) or a draw number"},
             {"0", all, "There is no draw 0 to choose here: this screen chooses draws 1 to 625"},
             {"626", all, "(Saturday 1991-01-12 to Saturday 1997-01-04)."},
             {"99999999999", all, "There is no draw 99999999999 to choose here"},
             {"1995-07-30", all,
              "Sunday 1995-07-30 is not a draw day (the draws are on Saturdays and Wednesdays)."},
             {"1997-01-08", all, "Wednesday 1997-01-08 has no draw to choose here"},
             {"1991-01-09", all, "is before the first draw"},
             {"Feb 30, 1995", all, "is not a date"},
             {"1995-01-07", entry, "this screen chooses draws 418 to 626"},
         }) {
        const base::Result<int> named = DrawNamedBy(typed, draws);
        ASSERT_FALSE(named) << typed;
        EXPECT_NE(named.error().find(says), std::string::npos) << typed << ": " << named.error();
    }
}

// The middle of the calendar's cell in week row w (1..6), column k (0 = Sunday).
int CellX(int k) {
    return 40 + 40 * k;
}
int CellY(int w) {
    return 68 + 36 * w;
}

TEST(DrawChoice, ACalendarDayNamesItsDraw) {
    // January 1991, shown while the first draw is chosen: the 1st is a Tuesday.
    EXPECT_EQ(shell::CalendarDrawAt(CellX(6), CellY(2), 0), 0);   // Saturday the 12th
    EXPECT_EQ(shell::CalendarDrawAt(CellX(3), CellY(3), 0), 1);   // Wednesday the 16th
    EXPECT_EQ(shell::CalendarDrawAt(CellX(3), CellY(5), 0), 5);   // Wednesday the 30th
    EXPECT_EQ(shell::CalendarDrawAt(CellX(2), CellY(3), 0), -1);  // Tuesday, no draw day
    EXPECT_EQ(shell::CalendarDrawAt(CellX(3), CellY(2), 0), -1);  // the 9th, before the first
    EXPECT_EQ(shell::CalendarDrawAt(CellX(0), CellY(1), 0), -1);  // a cell with no day
    EXPECT_EQ(shell::CalendarDrawAt(CellX(3), CellY(6), 0), -1);  // after the 31st
    EXPECT_EQ(shell::CalendarDrawAt(10, CellY(3), 0), -1);        // beside the grid
    EXPECT_EQ(shell::CalendarDrawAt(CellX(3), 70, 0), -1);        // the weekday heads
    // January 1997, shown on the newest draw (624): the 1st is a Wednesday, the 8th the next
    // draw, not held.
    EXPECT_EQ(shell::CalendarDrawAt(CellX(3), CellY(1), 624), 623);
    EXPECT_EQ(shell::CalendarDrawAt(CellX(3), CellY(2), 624), 625);
}

class DrawChoiceScreenTest : public ShellFixture {
  protected:
    // Answers the dialogs that open, one step each, in order.
    void Answer(std::deque<std::function<void(platform::DialogBox&)>> steps) {
        steps_ = std::move(steps);
        AnswerNext();
    }
    void AnswerNext() {
        QTimer::singleShot(0, [this] {
            platform::DialogBox* dialog = App().OpenDialog();
            if (dialog == nullptr || !dialog->isVisible() || steps_.empty())
                return;
            const auto step = steps_.front();
            steps_.pop_front();
            if (!steps_.empty())
                AnswerNext();  // the next dialog opens once this one has closed
            step(*dialog);
        });
    }
    std::deque<std::function<void(platform::DialogBox&)>> steps_;
};

TEST_F(DrawChoiceScreenTest, AClickOnADayChoosesItsDrawWhereTheScreenChoosesIt) {
    Press(shell::child::ArchivesAndTrend);  // January 1991, the first draw
    Click(CellX(3), CellY(3));
    EXPECT_EQ(S().DrawCursor, 1);
    EXPECT_EQ(S().SelectedDateText, "Wednesday January 16, 1991");
    Click(CellX(2), CellY(3));  // a Tuesday: nothing
    EXPECT_EQ(S().DrawCursor, 1);
    Press(shell::child::Exit);

    Press(shell::child::FrequencyChart);  // January 1997, the newest draw
    Click(CellX(3), CellY(2));            // the 8th: not held, nothing
    EXPECT_EQ(S().DrawCursor, 624);
    Click(CellX(3), CellY(1));
    EXPECT_EQ(S().DrawCursor, 623);
    Press(shell::child::Exit);

    // The data entry: the next draw, and with the draw its row.
    Press(shell::child::EnterData);
    Click(CellX(3), CellY(2));
    EXPECT_EQ(S().DrawCursor, 625);
    EXPECT_EQ(S().EntryRow, 209);
    Click(CellX(3), CellY(1));
    EXPECT_EQ(S().DrawCursor, 623);
    EXPECT_EQ(S().EntryRow, 207);
}

TEST_F(DrawChoiceScreenTest, GoToDateSaysWhyAndKeepsWhatWasTypedUntilADrawIsNamed) {
    Press(shell::child::ArchivesAndTrend);
    std::vector<std::vector<std::string>> shown;
    Answer({
        [&](platform::DialogBox& d) {
            shown.push_back(d.ShownTexts());
            d.TypeText("1995-07-30");
            d.PressButton(shell::kGoToDateOk);
        },
        [&](platform::DialogBox& d) {
            shown.push_back(d.ShownTexts());
            d.TypeText("July 29, 1995");
            d.PressButton(shell::kGoToDateOk);
        },
    });
    EXPECT_TRUE(Menu(shell::command::GoToDate));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0][1], "1991-01-12") << "the box starts with the chosen draw's date";
    EXPECT_EQ(shown[1][1], "1995-07-30") << "what was typed is kept";
    EXPECT_EQ(shown[1][2],
              "Sunday 1995-07-30 is not a draw day (the draws are on Saturdays and Wednesdays).");
    EXPECT_EQ(S().DrawCursor, 474);
    EXPECT_EQ(S().SelectedDateText, "Saturday July 29, 1995");

    // Cancel leaves the chosen draw as it was.
    Answer({[](platform::DialogBox& d) {
        d.TypeText("1");
        d.PressButton(shell::kGoToDateCancel);
    }});
    EXPECT_TRUE(Menu(shell::command::GoToDate));
    EXPECT_EQ(S().DrawCursor, 474);
}

}  // namespace
