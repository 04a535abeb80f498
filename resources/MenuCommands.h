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

// The date-selection screens' "Date" pop-up, after the specified menus: "Go to Date..."
// (Ctrl+G), a draw chosen by its date or number.
constexpr int GoToDate = 2100;
// The main window's "Record" pop-up, after About and Help: the record in use, its
// export and the undo of its last save, printing, and the records in use lately, the k-th
// of them (0 the newest) sending FirstRecentRecord + k. Its help is an item of "Help".
constexpr int OpenRecord = 2150;
constexpr int UseDataFolderRecord = 2151;
constexpr int ImportResultsFile = 2152;
constexpr int ExportRecord = 2153;
constexpr int UndoLastSave = 2154;
constexpr int Print = 2155;
constexpr int RecordMenuHelp = 2156;
constexpr int FirstRecentRecord = 2160;  // 2160..2167
constexpr int LastRecentRecord = 2167;
// The ticket screen, opened by "Check a Ticket..." on the main window's "Chance" menu, and
// its help (its "Chance" menu's verdict is IsThisBeyondChance, as on every screen).
constexpr int CheckTicket = 2200;
constexpr int TicketHelp = 2201;  // "Check a Ticket Help"

// "Number to Test": number n sends FirstNumberToTest + n - 1.
constexpr int FirstNumberToTest = 601;  // 601..647
constexpr int LastNumberToTest = 647;

// The "Chance" menus (2000..2099), after the specified ones: on the analysis screens and the
// Random Numbers Generator "Is This Beyond Chance?", on the four 47-column charts also the
// check item "Show Fair Range"; on the main window the check item "Use a Simulated Fair
// Record".
constexpr int IsThisBeyondChance = 2000;
constexpr int ShowFairRange = 2001;
constexpr int UseSimulatedFairRecord = 2010;

}  // namespace resources::command
