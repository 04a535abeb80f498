/*
 * Builds and opens the modal dialog that judges what the open screen shows. ShowChanceDialog takes
 * a snapshot of the shared selection, passes it to the installed text source and lays the returned
 * text out over an OK button. The source has to be installed beforehand; until then the text is
 * empty and the command does nothing.
 */
#include "shell/ChanceDialog.h"

#include "shell/AnalyzerWindow.h"
#include "shell/RunTimeDialog.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

using platform::ControlKind;

// In dialog units: a text of many lines over an "OK" button, centred over the screen's
// client area; a text of tables takes the client area's width.
constexpr int kDialogWidth = 276;
constexpr int kTablesWidth = 300;
constexpr int kDialogHeight = 188;
constexpr int kMargin = 6;
constexpr int kOkWidth = 40;
constexpr int kOkHeight = 14;
constexpr int kOkId = 1;

// A function-local static is constructed on first use, so the source can be installed at any point
// of start-up.
ChanceTextSource& Source() {
    static ChanceTextSource source;
    return source;
}

}  // namespace

void SetChanceTextSource(ChanceTextSource source) {
    Source() = std::move(source);
}

ChanceSelection SelectionOnScreen() {
    const SharedState& s = State();
    return {s.ScreenState, s.TestedNumber, s.TimePeriod, s.DrawCursor, s.RandomSet, s.Ticket};
}

std::string ChanceTextOf(const ChanceSelection& selection) {
    return Source() ? Source()(selection) : std::string();
}

platform::DialogResource ChanceDialogResource(const std::string& text, bool tables) {
    const int width = tables ? kTablesWidth : kDialogWidth;
    // Three margins are taken off: above the text, between text and button, and below the button.
    // That leaves 188 - 18 - 14 = 156 units, so the text ends at 162 and the button starts at 168.
    const int textHeight = kDialogHeight - 3 * kMargin - kOkHeight;
    return CentredDialog("CHANCE", kChanceCaption, width, kDialogHeight,
                         {
                             {ControlKind::ReadOnlyText, text, 100, kMargin, kMargin,
                              width - 2 * kMargin, textHeight, tables},
                             {ControlKind::PushButton, "OK", kOkId, (width - kOkWidth) / 2,
                              kDialogHeight - kMargin - kOkHeight, kOkWidth, kOkHeight},
                         },
                         kOkId);
}

void ShowChanceDialog(platform::Window& self, const platform::Message&) {
    const ChanceSelection selection = SelectionOnScreen();
    const std::string text = ChanceTextOf(selection);
    if (text.empty())
        return;
    RunDialog(self, ChanceDialogResource(text, selection.screen == screen::CheckTicket));
}

void ToggleFairRange(platform::Window& self, const platform::Message&) {
    if (auto* screen = dynamic_cast<AnalyzerWindow*>(&self))
        screen->ToggleFairRange();
}

}  // namespace shell
