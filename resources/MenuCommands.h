#pragma once
// The command numbers the menus send: the menu bars are built from these names and the shell's
// command table routes them, so each number is written here once. Families of commands are
// ranges, first to last; the arithmetic that maps an item to its place in a family goes
// through the family's first command.

namespace resources::command {

// The main menu's "About" item, and each screen's help item of the main menu's "Help".
constexpr int About = 12;
constexpr int FrequencyAnalyzerHelp = 109;
constexpr int RegressionAnalyzerHelp = 110;
constexpr int ConjunctionAnalyzerHelp = 111;
constexpr int OverdueChartHelp = 112;
constexpr int FrequencyChartHelp = 113;
constexpr int PatternsHelp = 114;
constexpr int EnterDataHelp = 115;
constexpr int ArchivesHelp = 116;
constexpr int SkippingHabitTableHelp = 117;
constexpr int RandomGeneratorHelp = 118;
constexpr int FirstMainHelp = FrequencyAnalyzerHelp;  // 109..118
constexpr int LastMainHelp = RandomGeneratorHelp;

// The help items of the date-selection screens (a) and of the screens they open (b).
constexpr int FrequencyChartSelectDateHelp = 1131;
constexpr int FrequencyChartScreenHelp = 1132;
constexpr int EnterDataSelectDateHelp = 1151;
constexpr int EnterNewDataHelp = 1152;
constexpr int ArchivesSelectDateHelp = 1161;
constexpr int TrendGraphHelp = 1162;

// "Time Period": period p (1 past 2 years .. 5 past 6 weeks, 6 every draw) sends
// FirstTimePeriod + p - 1.
constexpr int FirstTimePeriod = 101;  // 101..106
constexpr int LastTimePeriod = 106;

// "Go Back" and "Go Forward": their k-th step (100, 200, 500, 1000 draws) sends First + k.
constexpr int FirstGoBack = 301;  // 301..304
constexpr int LastGoBack = 304;
constexpr int FirstGoForward = 401;  // 401..404
constexpr int LastGoForward = 404;

// The ticket screen, opened by "Check a Ticket..." on the main window's "Chance" menu: its
// own commands are 2200..2299.
constexpr int CheckTicket = 2200;       // "Check a Ticket...", the last item of "Chance"
constexpr int TicketChanceText = 2201;  // the ticket screen's "Is This Beyond Chance?"
constexpr int TicketHelp = 2202;        // "Check a Ticket Help"

// "Number to Test": number n sends FirstNumberToTest + n - 1.
constexpr int FirstNumberToTest = 601;  // 601..647
constexpr int LastNumberToTest = 647;

}  // namespace resources::command
