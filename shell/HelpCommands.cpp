#include "shell/HelpCommands.h"

#include <array>
#include <utility>

#include "platform/Application.h"

namespace shell {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 17> kHelpResources{{
    {109, "DIALOG_1"},
    {110, "DIALOG_2"},
    {111, "DIALOG_3"},
    {112, "DIALOG_4"},
    {113, "DIALOG_5"},
    {1131, "DIALOG_5a"},
    {1132, "DIALOG_5b"},
    {114, "DIALOG_6"},
    {115, "DIALOG_7"},
    {1151, "DIALOG_7a"},
    {1152, "DIALOG_7b"},
    {116, "DIALOG_8"},
    {1161, "DIALOG_8a"},
    {1162, "DIALOG_8b"},
    {117, "DIALOG_9"},
    {118, "DIALOG_0"},
    {12, "About"},
}};

}  // namespace

std::string_view HelpResourceFor(int command) {
    for (const auto& [id, name] : kHelpResources) {
        if (id == command)
            return name;
    }
    return {};
}

void ShowHelp(platform::Window& self, const platform::Message& msg) {
    const std::string_view name = HelpResourceFor(msg.id);
    if (!name.empty())
        platform::Application::Instance().DialogBox(&self, name);
}

}  // namespace shell
