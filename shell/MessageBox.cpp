#include "shell/MessageBox.h"

#include "platform/MessageBox.h"
#include "platform/Resources.h"
#include "shell/RunTimeDialog.h"

namespace shell {

namespace {

constexpr const char* kMessageName = "MESSAGE";

}  // namespace

int ShowMessage(platform::Window& owner, const std::string& name, const std::string& caption,
                const std::vector<std::string>& lines, const std::vector<MessageButton>& buttons,
                int defaultButton) {
    std::vector<platform::MessageBoxButton> shown;
    for (const MessageButton& button : buttons)
        shown.push_back({button.id, button.text});
    platform::DialogResource dialog =
        platform::MessageBoxDialog(lines, caption, shown, defaultButton);
    dialog.name = name;
    return RunDialog(owner, dialog);
}

void TellMessage(platform::Window& owner, const std::string& caption,
                 const std::vector<std::string>& lines) {
    ShowMessage(owner, kMessageName, caption, lines, {{kMessageOk, "OK"}}, kMessageOk);
}

}  // namespace shell
