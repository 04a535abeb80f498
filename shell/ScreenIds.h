#pragma once
// The numbers the program is driven by: ScreenState values, child ids of push buttons and
// command numbers of menus and internal commands.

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
constexpr int Count = 14;
}  // namespace screen

// Child ids of push buttons.
namespace child {
constexpr int FirstScreenButton = 1000;  // 1000..1009 open the first-level screens
constexpr int LastScreenButton = 1009;
constexpr int SaveNewData = 1000;  // on the Enter New Data screen
constexpr int ExitProgram = 1010;
constexpr int Exit = 1013;
constexpr int NumberDown = 1015;
constexpr int NumberUp = 1016;
constexpr int ExitSecondLevel = 1017;
constexpr int GenerateRandomNumbers = 1019;
constexpr int OpenSecondLevel = 1020;
constexpr int OneDrawBack = 1021;
constexpr int OneDrawAhead = 1022;
constexpr int EightDrawsBack = 1023;
constexpr int EightDrawsAhead = 1024;
constexpr int FirstEnteredDraw = 1025;
constexpr int LastEnteredDraw = 1026;
constexpr int FirstPeriodButton = 717;  // 717..721: 2 Years .. 6 Weeks
constexpr int LastPeriodButton = 721;
}  // namespace child

// Command numbers.
namespace command {
constexpr int About = 12;
constexpr int FirstTimePeriod = 101;  // 101..106
constexpr int LastTimePeriod = 106;
constexpr int FirstGoBack = 301;  // 301..304
constexpr int LastGoBack = 304;
constexpr int FirstGoForward = 401;  // 401..404
constexpr int LastGoForward = 404;
constexpr int FirstNumberToTest = 601;  // 601..647
constexpr int LastNumberToTest = 647;
constexpr int FrequencyAnalyzerHelp = 109;
constexpr int LastMainHelp = 118;
constexpr int FrequencyChartSelectDateHelp = 1131;
constexpr int EnterDataSelectDateHelp = 1151;
constexpr int ArchivesSelectDateHelp = 1161;
}  // namespace command

// Internal commands, sent to the main window and delivered to the open screen.
constexpr int CM_REDRAW_DATE_PANEL = 11115;
constexpr int CM_REDRAW_PATTERN_MAP = 11116;
constexpr int CM_REDRAW_SKIP_TABLE = 11117;
constexpr int CM_ENTRY_CLICK = 11118;

}  // namespace shell
