#include "shell/TextDialog.h"

#include "platform/Application.h"
#include "platform/Resources.h"

namespace shell {

namespace {

using platform::ControlKind;

// Dialog units (a quarter of the average character width across, an eighth of a text line
// down): the dialog stands inside the 638 x 440 client area.
constexpr int kX = 4;
constexpr int kY = 6;
constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr int kMargin = 6;
constexpr int kOkWidth = 40;
constexpr int kOkHeight = 14;
constexpr int kOkId = 1;

}  // namespace

void ShowTextDialog(platform::Window& parent, const std::string& caption, const std::string& text) {
    platform::DialogResource dialog;
    dialog.name = kTextDialogName;
    dialog.caption = caption;
    dialog.x = kX;
    dialog.y = kY;
    dialog.width = kWidth;
    dialog.height = kHeight;
    const int textHeight = kHeight - 3 * kMargin - kOkHeight;
    dialog.controls = {
        {ControlKind::ReadOnlyText, text, -1, kMargin, kMargin, kWidth - 2 * kMargin, textHeight,
         /*fixedPitch=*/true},
        {ControlKind::PushButton, "OK", kOkId, kWidth - kMargin - kOkWidth,
         kHeight - kMargin - kOkHeight, kOkWidth, kOkHeight},
    };
    dialog.defaultButton = kOkId;
    platform::Application::Instance().DialogBox(&parent, dialog);
}

}  // namespace shell
