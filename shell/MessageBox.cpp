#include "shell/MessageBox.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/Resources.h"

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
    platform::ResourceRegistry::AddDialog(std::move(dialog));
    return platform::Application::Instance().DialogBox(&owner, name);
}

void TellMessage(platform::Window& owner, const std::string& caption,
                 const std::vector<std::string>& lines) {
    ShowMessage(owner, kMessageName, caption, lines, {{kMessageOk, "OK"}}, kMessageOk);
}

}  // namespace shell
