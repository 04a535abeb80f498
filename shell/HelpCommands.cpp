#include "shell/HelpCommands.h"

#include <array>
#include <utility>

#include "platform/Application.h"
#include "shell/ScreenIds.h"

namespace shell {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 19> kHelpResources{{
    {command::FrequencyAnalyzerHelp, "DIALOG_1"},
    {command::RegressionAnalyzerHelp, "DIALOG_2"},
    {command::ConjunctionAnalyzerHelp, "DIALOG_3"},
    {command::OverdueChartHelp, "DIALOG_4"},
    {command::FrequencyChartHelp, "DIALOG_5"},
    {command::FrequencyChartSelectDateHelp, "DIALOG_5a"},
    {command::FrequencyChartScreenHelp, "DIALOG_5b"},
    {command::PatternsHelp, "DIALOG_6"},
    {command::EnterDataHelp, "DIALOG_7"},
    {command::EnterDataSelectDateHelp, "DIALOG_7a"},
    {command::EnterNewDataHelp, "DIALOG_7b"},
    {command::ArchivesHelp, "DIALOG_8"},
    {command::ArchivesSelectDateHelp, "DIALOG_8a"},
    {command::TrendGraphHelp, "DIALOG_8b"},
    {command::SkippingHabitTableHelp, "DIALOG_9"},
    {command::RandomGeneratorHelp, "DIALOG_0"},
    {command::TicketHelp, "DIALOG_t"},
    {command::About, "About"},
    {command::RecordMenuHelp, "DIALOG_RECORD"},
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
