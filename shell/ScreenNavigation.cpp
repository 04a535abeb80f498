#include "shell/ScreenNavigation.h"

#include <array>

#include "platform/Application.h"
#include "shell/AnalyzerWindow.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"
#include "shell/SimulatedFairRecord.h"

namespace shell {

namespace {

using platform::Application;
using platform::MF_ENABLED;
using platform::MF_GRAYED;
using platform::Window;

// The main menu's About and Help items, greyed while a screen is open.
constexpr std::array<int, 11> kMainMenuItems{
    command::About,
    command::FrequencyAnalyzerHelp,
    command::RegressionAnalyzerHelp,
    command::ConjunctionAnalyzerHelp,
    command::OverdueChartHelp,
    command::FrequencyChartHelp,
    command::PatternsHelp,
    command::EnterDataHelp,
    command::ArchivesHelp,
    command::SkippingHabitTableHelp,
    command::RandomGeneratorHelp,
};

// The main menu's own "Chance" items, greyed with them.
constexpr std::array<int, 2> kMainChanceItems{command::UseSimulatedFairRecord,
                                              command::CheckTicket};

void SetItems(Window& window, std::span<const int> ids, int flags) {
    for (int id : ids)
        window.EnableMenuItem(id, flags);
}

// The "Go Back" and "Go Forward" items of a date-selection screen.
void SetCursorMenus(Window& window, int flags) {
    for (int id = command::FirstGoBack; id <= command::LastGoBack; ++id) {
        window.EnableMenuItem(id, flags);
    }
    for (int id = command::FirstGoForward; id <= command::LastGoForward; ++id) {
        window.EnableMenuItem(id, flags);
    }
}

void Open(int state, Window& parent) {
    AnalyzerWindow* screen = ConstructScreen(state, &parent);
    if (screen != nullptr)
        Application::Instance().MakeWindow(screen);
}

}  // namespace

void OpenFirstLevelScreen(Window&, const platform::Message& msg) {
    SharedState& s = State();
    Window* main = Application::Instance().MainWindow();
    if (s.ScreenState != screen::Main || main == nullptr)
        return;
    if (msg.id == child::EnterData && SimulatedRecordInUse()) {
        TellSimulatedRecordRefusal(*main, "Draws cannot be entered or changed");
        return;
    }
    SetItems(*main, kMainMenuItems, MF_GRAYED);
    SetItems(*main, kMainChanceItems, MF_GRAYED);
    Open(screen::FrequencyAnalyzer + (msg.id - child::FirstScreenButton), *main);
}

void OpenTicketScreen(Window&, const platform::Message&) {
    SharedState& s = State();
    Window* main = Application::Instance().MainWindow();
    if (s.ScreenState != screen::Main || main == nullptr)
        return;
    SetItems(*main, kMainMenuItems, MF_GRAYED);
    SetItems(*main, kMainChanceItems, MF_GRAYED);
    Open(screen::CheckTicket, *main);
}

void ExitFirstLevelScreen(Window& self, const platform::Message&) {
    SharedState& s = State();
    if (screen::IsSecondLevel(s.ScreenState))
        return;
    Window* main = Application::Instance().MainWindow();
    if (main != nullptr) {
        SetItems(*main, kMainMenuItems, MF_ENABLED);
        SetItems(*main, kMainChanceItems, MF_ENABLED);
    }
    s.ScreenState = screen::Main;
    self.CloseWindow();
    if (main != nullptr)
        main->InvalidateRect(nullptr, true);
}

void OpenSecondLevelScreen(Window& self, const platform::Message&) {
    SharedState& s = State();
    switch (s.ScreenState) {
        case screen::FrequencyChartSelectDate:
            self.EnableMenuItem(command::FrequencyChartSelectDateHelp, MF_GRAYED);
            SetCursorMenus(self, MF_GRAYED);
            Open(screen::FrequencyChart, self);
            break;
        case screen::EnterDataSelectDate:
            self.EnableMenuItem(command::EnterDataSelectDateHelp, MF_GRAYED);
            Open(screen::EnterNewData, self);
            break;
        case screen::ArchivesSelectDate:
            self.EnableMenuItem(command::ArchivesSelectDateHelp, MF_GRAYED);
            SetCursorMenus(self, MF_GRAYED);
            Open(screen::TrendGraph, self);
            break;
        default:
            break;  // states 11 and above, or a screen without a second level
    }
}

void ExitSecondLevelScreen(Window& self, const platform::Message&) {
    SharedState& s = State();
    Window* parent = self.Parent();
    if (!screen::IsSecondLevel(s.ScreenState) || parent == nullptr)
        return;
    SetCursorMenus(*parent, MF_ENABLED);
    switch (s.ScreenState) {
        case screen::FrequencyChart:
            s.ScreenState = screen::FrequencyChartSelectDate;
            parent->EnableMenuItem(command::FrequencyChartSelectDateHelp, MF_ENABLED);
            break;
        case screen::TrendGraph:
            s.ScreenState = screen::ArchivesSelectDate;
            parent->EnableMenuItem(command::ArchivesSelectDateHelp, MF_ENABLED);
            break;
        default:
            s.ScreenState = screen::EnterDataSelectDate;
            parent->EnableMenuItem(command::EnterDataSelectDateHelp, MF_ENABLED);
            break;
    }
    self.CloseWindow();
    // The uncovered date-selection screen repaints in full, date panel included.
    parent->InvalidateRect(nullptr, true);
}

void ExitProgram(Window& self, const platform::Message&) {
    if (State().ScreenState == screen::Main)
        self.CloseWindow();
}

}  // namespace shell
