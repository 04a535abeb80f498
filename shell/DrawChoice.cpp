/*
 * Decides which draws the open date-selection screen may choose, turns typed text into a draw
 * index, and makes a draw the chosen one. ChoosableDrawsNow gives an inclusive range of indexes
 * counted from 0, while users type and read draw numbers counted from 1. DrawNamedBy only
 * translates and reports errors; ChooseDraw changes the shared state and checks the range again
 * for itself.
 */
#include "shell/DrawChoice.h"

#include <charconv>
#include <string>

#include "history/DrawHistory.h"
#include "history/WrittenDates.h"
#include "shell/InternalCommands.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Text of blanks alone counts as empty, which DrawNamedBy answers with its hint.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool AllDigits(std::string_view text) {
    // A sign is not a digit, so "-5" is read as a date and not as a draw number.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "draws 1 to 625 (Saturday 1991-01-12 to Saturday 1997-01-04)"
std::string RangeText(ChoosableDraws draws) {
    return "draws " + std::to_string(draws.first + 1) + " to " + std::to_string(draws.last + 1) +
           " (" + history::DrawDayText(draws.first) + " to " + history::DrawDayText(draws.last) +
           ")";
}

}  // namespace

bool IsDateSelectionState(int state) {
    return state == screen::FrequencyChartSelectDate || state == screen::EnterDataSelectDate ||
           state == screen::ArchivesSelectDate;
}

ChoosableDraws ChoosableDrawsNow() {
    const SharedState& s = State();
    if (s.ScreenState == screen::EnterDataSelectDate) {
        const int total = s.History.TotalDraws;
        // Rows 1..kNextDrawRow: the newest kRecentSlots draws and the next one, TotalDraws.
        return {total - history::kRecentSlots, total};
    }
    return {0, s.CursorLimit - 1};
}

base::Result<int> DrawNamedBy(std::string_view text, ChoosableDraws draws) {
    const std::string_view typed = Trimmed(text);
    if (typed.empty())
        return base::Fail(
            "Type a date (1995-07-29, 7/29/1995 or July 29, 1995) or a draw number "
            "(475).");
    int index = 0;
    if (AllDigits(typed)) {
        int number = 0;
        const auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
        // A number too large for int is reported through ec and gets the same message as one
        // outside the range. An accepted 475 becomes index 474.
        if (ec != std::errc() || number < draws.first + 1 || number > draws.last + 1) {
            return base::Fail("There is no draw " + std::string(typed) +
                              " to choose here: this screen chooses " + RangeText(draws) + ".");
        }
        return number - 1;
    }
    const base::Result<int> dated = history::DrawIndexOfWrittenDate(typed);
    if (!dated)
        return base::Fail(dated.error() + ".");
    index = *dated;
    if (index < draws.first || index > draws.last) {
        return base::Fail(history::DrawDayText(index) + " has no draw to choose here: this " +
                          "screen chooses " + RangeText(draws) + ".");
    }
    return index;
}

void ChooseDraw(int drawIndex) {
    SharedState& s = State();
    if (!IsDateSelectionState(s.ScreenState))
        return;
    const ChoosableDraws draws = ChoosableDrawsNow();
    if (drawIndex < draws.first || drawIndex > draws.last)
        return;
    s.DrawCursor = drawIndex;
    if (s.ScreenState == screen::EnterDataSelectDate)
        s.EntryRow = drawIndex - draws.first + 1;
    // Sent last, because the redraw reads the cursor and the entry row just stored.
    SendInternalCommand(CM_REDRAW_DATE_PANEL);
}

}  // namespace shell
