#include "shell/SelectionCommands.h"

#include <algorithm>
#include <array>

#include "history/Draw.h"
#include "history/DrawHistory.h"
#include "shell/AnalyzerWindow.h"
#include "shell/InternalCommands.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

using platform::Message;
using platform::Window;

constexpr std::array<int, 4> kMenuSteps{100, 200, 500, 1000};  // "Go Back"/"Go Forward" N

// After a number change: the skipping-habit table redraws at once, other screens repaint.
void RedrawForNumber(Window& self) {
    if (State().ScreenState == screen::SkippingHabitTable) {
        SendInternalCommand(CM_REDRAW_SKIP_TABLE);
    } else {
        static_cast<AnalyzerWindow&>(self).InvalidateChartArea();
    }
}

// States 5 and 8: DrawCursor within 0..CursorLimit - 1.
void MoveArchiveCursor(SharedState& s, int key) {
    const int last = s.CursorLimit - 1;
    auto back = [&](int n) { s.DrawCursor = s.DrawCursor > n - 1 ? s.DrawCursor - n : 0; };
    auto ahead = [&](int n) {
        s.DrawCursor = s.DrawCursor < s.CursorLimit - n ? s.DrawCursor + n : last;
    };
    switch (key) {
        case child::OneDrawBack:
            if (s.DrawCursor > 0)
                --s.DrawCursor;
            break;
        case child::OneDrawAhead:
            if (s.DrawCursor < last)
                ++s.DrawCursor;
            break;
        case child::EightDrawsBack:
            back(8);
            break;
        case child::EightDrawsAhead:
            ahead(8);
            break;
        case child::FirstEnteredDraw:
            s.DrawCursor = 0;
            break;
        case child::LastEnteredDraw:
            s.DrawCursor = last;
            break;
        default:
            if (key >= command::FirstGoBack && key <= command::LastGoBack) {
                back(kMenuSteps[static_cast<std::size_t>(key - command::FirstGoBack)]);
            } else if (key >= command::FirstGoForward && key <= command::LastGoForward) {
                ahead(kMenuSteps[static_cast<std::size_t>(key - command::FirstGoForward)]);
            }
            break;
    }
}

// State 7: EntryRow 1..kNextDrawRow and DrawCursor move together,
// DrawCursor = TotalDraws - kNextDrawRow + row. Returns false for the keys that have no rule of
// their own here.
bool MoveEntryCursor(SharedState& s, int key) {
    const int total = s.History.TotalDraws;
    auto setRow = [&](int row) {
        s.EntryRow = row;
        s.DrawCursor = total - history::kNextDrawRow + row;
    };
    switch (key) {
        case child::OneDrawBack:
            if (s.EntryRow > 1)
                setRow(s.EntryRow - 1);
            return true;
        case child::OneDrawAhead:
            if (s.EntryRow < history::kNextDrawRow)
                setRow(s.EntryRow + 1);
            return true;
        case child::EightDrawsBack:
            setRow(std::max(s.EntryRow - 8, 1));
            return true;
        case child::EightDrawsAhead:
            setRow(std::min(s.EntryRow + 8, history::kNextDrawRow));
            return true;
        case child::LastEnteredDraw:
            setRow(history::kRecentSlots);
            return true;
        default:
            return false;  // "First Entered Draw" and the cursor menus
    }
}

void CursorCommand(int key) {
    SharedState& s = State();
    if (screen::IsSecondLevel(s.ScreenState))
        return;
    MoveCursor(key);
    SendInternalCommand(CM_REDRAW_DATE_PANEL);
}

}  // namespace

void MoveCursor(int key) {
    SharedState& s = State();
    // The data-entry selection has rules of its own for its buttons; every other key, and
    // every other state below 11, follows the archive rules.
    if (s.ScreenState == screen::EnterDataSelectDate && MoveEntryCursor(s, key))
        return;
    MoveArchiveCursor(s, key);
}

void SelectNumber(Window& self, const Message& msg) {
    State().TestedNumber = msg.id - command::FirstNumberToTest + 1;
    RedrawForNumber(self);
}

void NumberDown(Window& self, const Message&) {
    int& n = State().TestedNumber;
    n = n > history::kLowestNumber ? n - 1 : history::kHighestNumber;
    RedrawForNumber(self);
}

void NumberUp(Window& self, const Message&) {
    int& n = State().TestedNumber;
    n = n < history::kHighestNumber ? n + 1 : history::kLowestNumber;
    RedrawForNumber(self);
}

void SelectPeriodButton(Window& self, const Message& msg) {
    State().TimePeriod = msg.id - child::FirstPeriodButton + 1;
    static_cast<AnalyzerWindow&>(self).InvalidateChartArea();
}

void SelectPeriodMenu(Window&, const Message& msg) {
    State().TimePeriod = msg.id - command::FirstTimePeriod + 1;
    SendInternalCommand(CM_REDRAW_SKIP_TABLE);
}

void MoveCursorButton(Window&, const Message& msg) {
    CursorCommand(msg.id);
}

void MoveCursorMenu(Window&, const Message& msg) {
    CursorCommand(msg.id);
}

}  // namespace shell
