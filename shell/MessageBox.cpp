#include "shell/MessageBox.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Resources.h"
#include "platform/SystemFont.h"

namespace shell {

namespace {

using platform::ControlKind;
using platform::DialogResource;

constexpr const char* kMessageName = "MESSAGE";
// Dialog units (a quarter of the average character width across, an eighth of a text
// line down): a line of text is 8 high.
constexpr int kX = 4;
constexpr int kY = 20;
constexpr int kWidth = 300;
constexpr int kMargin = 8;
constexpr int kLineHeight = 8;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 16;

// How many text lines `text` takes in a static text `width` dialog units wide (it is
// wrapped at blanks).
int LinesOf(const std::string& text, int width) {
    const int pixels = width * platform::SystemFont::AverageCharWidth() / 4;
    // Wrapping at blanks leaves part of a line empty: a wrapped text gets a line to spare.
    return platform::SystemFont::TextWidth(text) / std::max(pixels, 1) + 1;
}

// The box: one static text per line, then the buttons in a row at the bottom right.
DialogResource MessageDialog(const std::string& name, const std::string& caption,
                             const std::vector<std::string>& lines,
                             const std::vector<MessageButton>& buttons, int defaultButton) {
    DialogResource dialog;
    dialog.name = name;
    dialog.caption = caption;
    dialog.x = kX;
    dialog.y = kY;
    dialog.width = kWidth;
    dialog.defaultButton = defaultButton;
    int y = kMargin;
    for (const std::string& line : lines) {
        const int height = LinesOf(line, kWidth - 2 * kMargin) * kLineHeight;
        dialog.controls.push_back(
            {ControlKind::StaticText, line, -1, kMargin, y, kWidth - 2 * kMargin, height});
        y += height + 2;
    }
    y += kMargin;
    int x =
        kWidth - kMargin - static_cast<int>(buttons.size()) * (kButtonWidth + kMargin) + kMargin;
    for (const MessageButton& button : buttons) {
        dialog.controls.push_back(
            {ControlKind::PushButton, button.text, button.id, x, y, kButtonWidth, kButtonHeight});
        x += kButtonWidth + kMargin;
    }
    dialog.height = y + kButtonHeight + kMargin;
    return dialog;
}

}  // namespace

int ShowMessage(platform::Window& owner, const std::string& name, const std::string& caption,
                const std::vector<std::string>& lines, const std::vector<MessageButton>& buttons,
                int defaultButton) {
    platform::ResourceRegistry::AddDialog(
        MessageDialog(name, caption, lines, buttons, defaultButton));
    return platform::Application::Instance().DialogBox(&owner, name);
}

void TellMessage(platform::Window& owner, const std::string& caption,
                 const std::vector<std::string>& lines) {
    ShowMessage(owner, kMessageName, caption, lines, {{kMessageOk, "OK"}}, kMessageOk);
}

}  // namespace shell
