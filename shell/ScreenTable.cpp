#include "shell/ScreenTable.h"

#include "shell/ScreenIds.h"

namespace shell {

const std::array<ScreenEntry, 15> ScreenTable{{
    {screen::Main, "Tallyra", "menum", -1},
    {screen::FrequencyAnalyzer, "Frequency Analyzer", "menu1", screen::Main},
    {screen::RegressionAnalyzer, "Regression Analyzer", "menu2", screen::Main},
    {screen::ConjunctionAnalyzer, "Conjunction Analyzer", "menu3", screen::Main},
    {screen::OverdueChart, "'OVERDUE' Chart", "menu4", screen::Main},
    {screen::FrequencyChartSelectDate, "Frequency Chart - Select Date", "menu5", screen::Main},
    {screen::Patterns, "Patterns", "menu6", screen::Main},
    {screen::EnterDataSelectDate, "Enter New or Change Old Data - Select Date", "menu7",
     screen::Main},
    {screen::ArchivesSelectDate, "Archives - Trend Graph Select Date", "menu8", screen::Main},
    {screen::SkippingHabitTable, "Skipping Habit Table", "menu9", screen::Main},
    {screen::RandomGenerator, "Random Numbers Generator", "menu0", screen::Main},
    {screen::FrequencyChart, "Frequency Chart", "menu_1", screen::FrequencyChartSelectDate},
    {screen::TrendGraph, "Trend Graph", "menu_2", screen::ArchivesSelectDate},
    {screen::EnterNewData, "Enter New Data", "menu_3", screen::EnterDataSelectDate},
    {screen::CheckTicket, "Check a Ticket", "menu_t", screen::Main},
}};

namespace {
std::array<ScreenFactory, screen::Count>& Factories() {
    static std::array<ScreenFactory, screen::Count> factories;
    return factories;
}
std::array<ScreenDescription, screen::Count>& Descriptions() {
    static std::array<ScreenDescription, screen::Count> descriptions;
    return descriptions;
}
}  // namespace

void RegisterDescription(int state, ScreenDescription describe) {
    Descriptions().at(static_cast<std::size_t>(state)) = std::move(describe);
}

std::string DescribeScreen(int state) {
    const ScreenDescription& describe = Descriptions().at(static_cast<std::size_t>(state));
    return describe ? describe() : std::string();
}

const ScreenEntry& ScreenFor(int state) {
    return ScreenTable.at(static_cast<std::size_t>(state));
}

void RegisterScreen(int state, ScreenFactory factory) {
    Factories().at(static_cast<std::size_t>(state)) = std::move(factory);
}

AnalyzerWindow* ConstructScreen(int state, platform::Window* parent) {
    const ScreenFactory& factory = Factories().at(static_cast<std::size_t>(state));
    if (!factory)
        return nullptr;
    return factory(parent, std::string(ScreenFor(state).caption));
}

}  // namespace shell
