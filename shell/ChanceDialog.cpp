#include "shell/ChanceDialog.h"

#include "platform/Application.h"
#include "shell/AnalyzerWindow.h"
#include "shell/ScreenIds.h"
#include "shell/SharedState.h"

namespace shell {

namespace {

using platform::ControlKind;

// In dialog units: a text of many lines over an "OK" button, centred over the screen's
// client area.
constexpr int kDialogWidth = 276;
constexpr int kDialogHeight = 188;
constexpr int kMargin = 6;
constexpr int kOkWidth = 40;
constexpr int kOkHeight = 14;
constexpr int kOkId = 1;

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
    return {s.ScreenState, s.TestedNumber, s.TimePeriod, s.DrawCursor, s.RandomSet};
}

std::string ChanceTextOf(const ChanceSelection& selection) {
    return Source() ? Source()(selection) : std::string();
}

platform::DialogResource ChanceDialogResource(const std::string& text) {
    platform::DialogResource dialog;
    dialog.name = "CHANCE";
    dialog.caption = kChanceCaption;
    dialog.centred = true;
    dialog.width = kDialogWidth;
    dialog.height = kDialogHeight;
    const int textHeight = kDialogHeight - 3 * kMargin - kOkHeight;
    dialog.controls = {
        {ControlKind::ReadOnlyText, text, 100, kMargin, kMargin, kDialogWidth - 2 * kMargin,
         textHeight},
        {ControlKind::PushButton, "OK", kOkId, (kDialogWidth - kOkWidth) / 2,
         kDialogHeight - kMargin - kOkHeight, kOkWidth, kOkHeight},
    };
    dialog.defaultButton = kOkId;
    return dialog;
}

void ShowChanceDialog(platform::Window& self, const platform::Message&) {
    const std::string text = ChanceTextOf(SelectionOnScreen());
    if (text.empty())
        return;
    platform::Application::Instance().DialogBox(&self, ChanceDialogResource(text));
}

void ToggleFairRange(platform::Window& self, const platform::Message&) {
    if (auto* screen = dynamic_cast<AnalyzerWindow*>(&self))
        screen->ToggleFairRange();
}

}  // namespace shell
