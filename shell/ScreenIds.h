#pragma once
// The numbers the program is driven by: ScreenState values, child ids of push buttons and
// the command numbers of the menus (from the menus' own header). The internal commands are in
// InternalCommands.h.
#include "resources/MenuCommands.h"

namespace shell {

// ScreenState values.
namespace screen {
constexpr int Main = 0;
constexpr int FrequencyAnalyzer = 1;
constexpr int RegressionAnalyzer = 2;
constexpr int ConjunctionAnalyzer = 3;
constexpr int OverdueChart = 4;
constexpr int FrequencyChartSelectDate = 5;
constexpr int Patterns = 6;
constexpr int EnterDataSelectDate = 7;
constexpr int ArchivesSelectDate = 8;
constexpr int SkippingHabitTable = 9;
constexpr int RandomGenerator = 10;
constexpr int FrequencyChart = 11;
constexpr int TrendGraph = 12;
constexpr int EnterNewData = 13;
constexpr int FirstSecondLevel = FrequencyChart;  // states 11..13 are second-level screens
constexpr int LastSecondLevel = EnterNewData;
// Beyond the screens the main window's buttons open: a first-level screen opened from the
// main window's "Chance" menu.
constexpr int CheckTicket = 14;
constexpr int Count = 15;

constexpr bool IsSecondLevel(int state) {
    return state >= FirstSecondLevel && state <= LastSecondLevel;
}
}  // namespace screen

// Child ids of push buttons.
namespace child {
// The main window's buttons that open the first-level screens.
constexpr int FrequencyAnalyses = 1000;
constexpr int RegressionAnalyses = 1001;
constexpr int ConjunctionAnalyses = 1002;
constexpr int OverdueChart = 1003;
constexpr int FrequencyChart = 1004;
constexpr int Patterns = 1005;
constexpr int EnterData = 1006;
constexpr int ArchivesAndTrend = 1007;
constexpr int SkippingHabitTable = 1008;
constexpr int RandomGenerator = 1009;
// Button k opens ScreenState k + 1: 1000..1009 open states 1..10.
constexpr int FirstScreenButton = FrequencyAnalyses;
constexpr int LastScreenButton = RandomGenerator;
static_assert(LastScreenButton - FirstScreenButton + 1 == screen::FirstSecondLevel - 1);

constexpr int SaveNewData = 1000;  // on the Enter New Data screen
constexpr int ExitProgram = 1010;
constexpr int Exit = 1013;
constexpr int NumberDown = 1015;
constexpr int NumberUp = 1016;
constexpr int ExitSecondLevel = 1017;
constexpr int GenerateRandomNumbers = 1019;
constexpr int OpenSecondLevel = 1020;

// The date-selection buttons.
constexpr int OneDrawBack = 1021;
constexpr int OneDrawAhead = 1022;
constexpr int EightDrawsBack = 1023;
constexpr int EightDrawsAhead = 1024;
constexpr int FirstEnteredDraw = 1025;
constexpr int LastEnteredDraw = 1026;
constexpr int FirstCursorButton = OneDrawBack;  // 1021..1026
constexpr int LastCursorButton = LastEnteredDraw;

// The period buttons: period p (1 "2 Years" .. 5 "6 Weeks") is FirstPeriodButton + p - 1.
constexpr int TwoYears = 717;
constexpr int OneYear = 718;
constexpr int SixMonths = 719;
constexpr int ThreeMonths = 720;
constexpr int SixWeeks = 721;
constexpr int FirstPeriodButton = TwoYears;
constexpr int LastPeriodButton = SixWeeks;

constexpr int ClearTicket = 2210;  // on the ticket screen
}  // namespace child

// Command numbers of the menus, named where the menus are built.
namespace command = resources::command;

}  // namespace shell
