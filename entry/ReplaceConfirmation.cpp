#include "entry/ReplaceConfirmation.h"

#include "history/NumbersText.h"
#include "shell/RunTimeDialog.h"

namespace entry {

namespace {

using platform::ControlKind;
using platform::DialogControl;

constexpr const char* kCaption = "Replace a Published Draw";

// Positions in dialog units: four lines of text over two buttons; the dialog stands centred
// over the grid.
constexpr int kDialogWidth = 250;
constexpr int kDialogHeight = 92;
constexpr int kTextLeft = 8;
constexpr int kTextWidth = 234;
constexpr int kLineHeight = 10;
constexpr int kFirstLine = 6;
constexpr int kButtonY = 70;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 16;
constexpr int kReplaceX = 55;
constexpr int kCancelX = 145;

DialogControl Line(int index, std::string text) {
    return {.kind = ControlKind::StaticText,
            .text = std::move(text),
            .id = -1,
            .x = kTextLeft,
            .y = kFirstLine + index * kLineHeight,
            .width = kTextWidth,
            .height = kLineHeight};
}

DialogControl Button(int id, const char* text, int x) {
    return {.kind = ControlKind::PushButton,
            .text = text,
            .id = id,
            .x = x,
            .y = kButtonY,
            .width = kButtonWidth,
            .height = kButtonHeight};
}

}  // namespace

platform::DialogResource ReplacePublishedDialog(int drawNumber, const std::string& dateText,
                                                const history::Draw& published,
                                                const history::Draw& replacement) {
    return shell::CentredDialog(
        "ReplacePublishedDraw", kCaption, kDialogWidth, kDialogHeight,
        {
            Line(0, "Draw " + std::to_string(drawNumber) + " of " + dateText +
                        " is a published draw."),
            Line(1, "Published numbers: " + history::NumbersText(published)),
            Line(2, "New numbers: " + history::NumbersText(replacement)),
            Line(4, "Replace the published numbers with the new ones?"),
            Button(kReplaceButton, "Replace", kReplaceX),
            Button(kCancelButton, "Cancel", kCancelX),
        },
        kCancelButton);
}

bool ConfirmReplacePublished(platform::Window& parent, int drawNumber, const std::string& dateText,
                             const history::Draw& published, const history::Draw& replacement) {
    return shell::RunDialog(parent, ReplacePublishedDialog(drawNumber, dateText, published,
                                                           replacement)) == kReplaceButton;
}

}  // namespace entry
