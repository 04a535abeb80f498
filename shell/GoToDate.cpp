#include "shell/GoToDate.h"

#include <map>

#include "history/DrawCalendar.h"
#include "shell/DrawChoice.h"
#include "shell/RunTimeDialog.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

using platform::ControlKind;

constexpr const char* kCaption = "Go to Date";
constexpr const char* kForms =
    "A date (1995-07-29, 7/29/1995, July 29, 1995) or a draw number (475).";
// Dialog units: a line of text is 8 high.
constexpr int kWidth = 240;
constexpr int kMargin = 8;
constexpr int kInside = kWidth - 2 * kMargin;
constexpr int kBoxTop = 20;
constexpr int kBoxHeight = 12;
constexpr int kNoteTop = 38;
constexpr int kNoteHeight = 24;  // three lines
constexpr int kButtonTop = 68;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 16;

}  // namespace

platform::DialogResource GoToDateDialog(const std::string& typed, const std::string& problem) {
    const int okLeft = kWidth / 2 - kMargin / 2 - kButtonWidth;
    return CentredDialog(
        "GoToDate", kCaption, kWidth, kButtonTop + kButtonHeight + kMargin,
        {
            {ControlKind::StaticText, "Date or draw number:", -1, kMargin, kMargin, kInside, 8},
            {ControlKind::EditText, typed, kGoToDateBox, kMargin, kBoxTop, kInside, kBoxHeight},
            {ControlKind::StaticText, problem.empty() ? kForms : problem, -1, kMargin, kNoteTop,
             kInside, kNoteHeight},
            {ControlKind::PushButton, "OK", kGoToDateOk, okLeft, kButtonTop, kButtonWidth,
             kButtonHeight},
            {ControlKind::PushButton, "Cancel", kGoToDateCancel, kWidth / 2 + kMargin / 2,
             kButtonTop, kButtonWidth, kButtonHeight},
        },
        kGoToDateOk);
}

void GoToDate(platform::Window& self, const platform::Message&) {
    if (!IsDateSelectionState(State().ScreenState))
        return;
    // The box starts with the chosen draw's date, selected: typing replaces it.
    std::string typed = history::IsoDate(history::DateOfDraw(State().DrawCursor));
    std::string problem;
    for (;;) {
        std::map<int, std::string> texts;
        if (RunDialog(self, GoToDateDialog(typed, problem), &texts) != kGoToDateOk)
            return;
        typed = texts[kGoToDateBox];
        const base::Result<int> chosen = DrawNamedBy(typed, ChoosableDrawsNow());
        if (chosen) {
            ChooseDraw(*chosen);
            return;
        }
        problem = chosen.error();
    }
}

}  // namespace shell
