#include "resources/Menus.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "history/Draw.h"
#include "resources/MenuCommands.h"

// The menu bars as data: the main menu, and one row per screen menu naming which shared
// pop-ups stand before its single-item "Help" pop-up and which stand after it ("Date",
// "Chance"). "Help" is the last of the specified pop-ups and stands at the right end of the
// bar, with the added ones after it.
namespace resources {

namespace {

using platform::MenuItemResource;
using platform::MenuResource;

struct CommandItem {
    std::string_view text;
    int id = 0;
};

// Main menu.
constexpr CommandItem kAboutItem{"About Tallyra", command::About};
constexpr std::array kMainHelpItems{
    CommandItem{"Frequency Analyzer Help", command::FrequencyAnalyzerHelp},
    CommandItem{"Regression Analyzer Help", command::RegressionAnalyzerHelp},
    CommandItem{"Conjunction Analyzer Help", command::ConjunctionAnalyzerHelp},
    CommandItem{"'OVERDUE' Chart Help", command::OverdueChartHelp},
    CommandItem{"Frequency Chart Help", command::FrequencyChartHelp},
    CommandItem{"'Patterns' Help", command::PatternsHelp},
    CommandItem{"Skipping Habit Table Help", command::SkippingHabitTableHelp},
    CommandItem{"Archives and Trend Graph Help", command::ArchivesHelp},
    CommandItem{"Enter New or Change Old Data Help", command::EnterDataHelp},
    CommandItem{"Random Generator Help", command::RandomGeneratorHelp},
};

// After the screens' help items, the help of the menu that follows Help.
constexpr CommandItem kRecordMenuHelpItem{"Record Menu Help", command::RecordMenuHelp};

// "Record", after About and Help: the record in use, then what is done with it, then
// printing, then the records in use lately (hidden until the program names them).
constexpr std::array kRecordItems{
    CommandItem{"Open Record...", command::OpenRecord},
    CommandItem{"Use the Data Folder's Record", command::UseDataFolderRecord},
    CommandItem{},
    CommandItem{"Import Results File...", command::ImportResultsFile},
    CommandItem{"Export Record...", command::ExportRecord},
    CommandItem{"Undo Last Save", command::UndoLastSave},
    CommandItem{},
    CommandItem{"Print...", command::Print},
};
constexpr std::string_view kPrintKeys = "Ctrl+P";

// "Number to Test": one sub-pop-up per row of seven numbers, number n its own command.
constexpr std::array<std::string_view, 7> kNumberRowCaptions{
    "   1    2    3    4    5    6    7",
    "   8    9  10  11  12  13  14",
    " 15  16  17  18  19  20  21",
    " 22  23  24  25  26  27  28",
    " 29  30  31  32  33  34  35",
    " 36  37  38  39  40  41  42",
    " 43  44  45  46  47",
};
constexpr int kNumbersPerRow = 7;
// 8 and 9 are padded to line up with the two-digit numbers of their row; 1 to 7 are not.
constexpr int kFirstPaddedNumber = 8;
constexpr int kFirstTwoDigitNumber = 10;

constexpr std::array kTimePeriodItems{
    CommandItem{"Past 2 Years", command::FirstTimePeriod},
    CommandItem{"Past Year", command::FirstTimePeriod + 1},
    CommandItem{"Past 6 Months", command::FirstTimePeriod + 2},
    CommandItem{"Past 3 Months", command::FirstTimePeriod + 3},
    CommandItem{"Past 6 Weeks", command::FirstTimePeriod + 4},
    CommandItem{"Since January 12, 1991", command::LastTimePeriod},
};

// "Go Back" and "Go Forward": the same steps, each family's commands from its first.
constexpr std::array<std::string_view, 4> kStepTexts{"  100 Draws", "  200 Draws", "  500 Draws",
                                                     "1000 Draws"};
static_assert(command::LastGoBack - command::FirstGoBack + 1 == int(kStepTexts.size()));
static_assert(command::LastGoForward - command::FirstGoForward + 1 == int(kStepTexts.size()));

enum class SharedPopups { None, NumberToTest, NumberAndPeriod, GoBackAndForward };

// "Chance", after the specified menus of the analysis screens and the Random Numbers
// Generator: the verdict, and on the 47-column charts the fair range too.
enum class ChancePopup { None, Verdict, VerdictAndFairRange };
constexpr std::string_view kChanceCaption = "Chance";
constexpr CommandItem kBeyondChanceItem{"Is This Beyond Chance?", command::IsThisBeyondChance};
constexpr std::string_view kBeyondChanceKeys = "Ctrl+B";
constexpr CommandItem kFairRangeItem{"Show Fair Range", command::ShowFairRange};
constexpr CommandItem kSimulatedRecordItem{"Use a Simulated Fair Record",
                                           command::UseSimulatedFairRecord};
// The main window's "Chance" also opens the ticket screen.
constexpr CommandItem kCheckTicketItem{"Check a Ticket...", command::CheckTicket};

struct ScreenMenu {
    std::string_view name;
    SharedPopups shared = SharedPopups::None;
    CommandItem help;
    bool dateChoice = false;  // a date-selection screen: "Date" after the specified menus
    ChancePopup chance = ChancePopup::None;
};

// "Date", after the specified menus of the date-selection screens: a draw by its date or
// number.
constexpr CommandItem kGoToDateItem{"Go to Date...", command::GoToDate};
constexpr std::string_view kGoToDateKeys = "Ctrl+G";

constexpr std::array kScreenMenus{
    ScreenMenu{.name = "menu1",
               .help = {"Frequency Analyzer Help", command::FrequencyAnalyzerHelp},
               .chance = ChancePopup::VerdictAndFairRange},
    ScreenMenu{.name = "menu2",
               .shared = SharedPopups::NumberToTest,
               .help = {"Regression Analyzer Help", command::RegressionAnalyzerHelp},
               .chance = ChancePopup::Verdict},
    ScreenMenu{.name = "menu3",
               .help = {"Conjunction Analyzer Help", command::ConjunctionAnalyzerHelp},
               .chance = ChancePopup::VerdictAndFairRange},
    ScreenMenu{.name = "menu4",
               .help = {"'OVERDUE' Chart Help", command::OverdueChartHelp},
               .chance = ChancePopup::VerdictAndFairRange},
    ScreenMenu{"menu5",
               SharedPopups::GoBackAndForward,
               {"Frequency Chart - Select Date Help", command::FrequencyChartSelectDateHelp},
               true},
    ScreenMenu{.name = "menu6",
               .help = {"Patterns Help", command::PatternsHelp},
               .chance = ChancePopup::Verdict},
    ScreenMenu{"menu7",
               SharedPopups::None,
               {"Entering New or Changing Old Data Help", command::EnterDataSelectDateHelp},
               true},
    ScreenMenu{"menu8",
               SharedPopups::GoBackAndForward,
               {"Archives and Trend Graph - Select Date Help", command::ArchivesSelectDateHelp},
               true},
    ScreenMenu{.name = "menu9",
               .shared = SharedPopups::NumberAndPeriod,
               .help = {"Skipping Habit Table Help", command::SkippingHabitTableHelp},
               .chance = ChancePopup::Verdict},
    ScreenMenu{.name = "menu0",
               .help = {"Random Number Generator Help", command::RandomGeneratorHelp},
               .chance = ChancePopup::Verdict},
    ScreenMenu{.name = "menu_1",
               .help = {"Frequency Chart Help", command::FrequencyChartScreenHelp},
               .chance = ChancePopup::VerdictAndFairRange},
    ScreenMenu{.name = "menu_2",
               .shared = SharedPopups::NumberToTest,
               .help = {"Trend Graph Help", command::TrendGraphHelp},
               .chance = ChancePopup::Verdict},
    ScreenMenu{"menu_3",
               SharedPopups::None,
               {"Enter New or Change Old Data Help", command::EnterNewDataHelp}},
    // The ticket screen, opened from the main window's "Chance".
    ScreenMenu{.name = "menu_t",
               .help = {"Check a Ticket Help", command::TicketHelp},
               .chance = ChancePopup::Verdict},
};

MenuItemResource Command(std::string text, int id) {
    MenuItemResource item;
    item.text = std::move(text);
    item.id = id;
    return item;
}

MenuItemResource Command(CommandItem item) {
    return Command(std::string(item.text), item.id);
}

MenuItemResource Popup(std::string_view caption, std::vector<MenuItemResource> items,
                       bool rightAligned = false) {
    MenuItemResource popup;
    popup.text = std::string(caption);
    popup.items = std::move(items);
    popup.rightAligned = rightAligned;
    return popup;
}

MenuResource NamedMenu(std::string_view name) {
    MenuResource menu;
    menu.name = std::string(name);
    return menu;
}

template <std::size_t N>
std::vector<MenuItemResource> Commands(const std::array<CommandItem, N>& items) {
    std::vector<MenuItemResource> result;
    for (const CommandItem& item : items)
        result.push_back(Command(item));
    return result;
}

std::string NumberText(int number) {
    const std::string digits = std::to_string(number);
    if (number >= kFirstPaddedNumber && number < kFirstTwoDigitNumber)
        return "  " + digits;
    return digits;
}

MenuItemResource NumberToTestPopup() {
    std::vector<MenuItemResource> rows;
    int number = 1;
    for (std::string_view caption : kNumberRowCaptions) {
        std::vector<MenuItemResource> items;
        for (int k = 0; k < kNumbersPerRow && number <= history::kHighestNumber; ++k, ++number) {
            items.push_back(Command(NumberText(number), command::FirstNumberToTest + number - 1));
        }
        rows.push_back(Popup(caption, std::move(items)));
    }
    return Popup("Number to Test", std::move(rows));
}

MenuItemResource StepPopup(std::string_view caption, int firstCommand) {
    std::vector<MenuItemResource> items;
    int id = firstCommand;
    for (std::string_view text : kStepTexts) {
        items.push_back(Command(std::string(text), id++));
    }
    return Popup(caption, std::move(items));
}

MenuItemResource HelpPopup(std::vector<MenuItemResource> items) {
    return Popup("Help", std::move(items), /*rightAligned=*/true);
}

MenuItemResource CheckItem(CommandItem item) {
    MenuItemResource check = Command(item);
    check.checkable = true;
    return check;
}

MenuItemResource ChanceMenu(ChancePopup chance) {
    MenuItemResource verdict = Command(kBeyondChanceItem);
    verdict.keys = std::string(kBeyondChanceKeys);
    std::vector<MenuItemResource> items{verdict};
    if (chance == ChancePopup::VerdictAndFairRange)
        items.push_back(CheckItem(kFairRangeItem));
    return Popup(kChanceCaption, std::move(items));
}

MenuResource ScreenMenuResource(const ScreenMenu& screen) {
    MenuResource menu = NamedMenu(screen.name);
    switch (screen.shared) {
        case SharedPopups::None:
            break;
        case SharedPopups::NumberToTest:
            menu.popups.push_back(NumberToTestPopup());
            break;
        case SharedPopups::NumberAndPeriod:
            menu.popups.push_back(NumberToTestPopup());
            menu.popups.push_back(Popup("Time Period", Commands(kTimePeriodItems)));
            break;
        case SharedPopups::GoBackAndForward:
            menu.popups.push_back(StepPopup("Go Back", command::FirstGoBack));
            menu.popups.push_back(StepPopup("Go Forward", command::FirstGoForward));
            break;
    }
    menu.popups.push_back(HelpPopup({Command(screen.help)}));
    if (screen.dateChoice) {
        MenuItemResource goToDate = Command(kGoToDateItem);
        goToDate.keys = std::string(kGoToDateKeys);
        menu.popups.push_back(Popup("Date", {goToDate}));
    }
    if (screen.chance != ChancePopup::None)
        menu.popups.push_back(ChanceMenu(screen.chance));
    return menu;
}

MenuItemResource Separator() {
    MenuItemResource line;
    line.separator = true;
    return line;
}

MenuItemResource RecordPopup() {
    std::vector<MenuItemResource> items;
    for (const CommandItem& item : kRecordItems) {
        items.push_back(item.id == 0 ? Separator() : Command(item));
        if (item.id == command::Print)
            items.back().keys = std::string(kPrintKeys);
    }
    items.push_back(Separator());
    for (int id = command::FirstRecentRecord; id <= command::LastRecentRecord; ++id) {
        items.push_back(Command("", id));
        items.back().hidden = true;
    }
    return Popup("Record", std::move(items));
}

MenuResource MainMenuResource() {
    MenuResource menu = NamedMenu("menum");
    menu.popups.push_back(Popup("About", {Command(kAboutItem)}));
    std::vector<MenuItemResource> help = Commands(kMainHelpItems);
    help.push_back(Command(kRecordMenuHelpItem));
    menu.popups.push_back(HelpPopup(std::move(help)));
    // After About and Help, at the right of the bar as Help is; "Chance" at the far right.
    menu.popups.push_back(RecordPopup());
    menu.popups.push_back(Popup(
        kChanceCaption, {CheckItem(kSimulatedRecordItem), Separator(), Command(kCheckTicketItem)}));
    return menu;
}

}  // namespace

std::vector<MenuResource> AllMenus() {
    std::vector<MenuResource> menus{MainMenuResource()};
    for (const ScreenMenu& screen : kScreenMenus)
        menus.push_back(ScreenMenuResource(screen));
    return menus;
}

}  // namespace resources
