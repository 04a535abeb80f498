// The program's resources as the window layer finds them in the registry: menus, dialogs, the
// picture and the icon.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "resources/Palette.h"
#include "resources/RegisterResources.h"

namespace {

using platform::ControlKind;
using platform::DialogResource;
using platform::MenuItemResource;
using platform::MenuResource;
using platform::ResourceRegistry;
namespace pal = resources::palette;

class ResourcesTest : public testing::Test {
  protected:
    // Runs once, before the first test of this suite. The registry is shared by all tests in the
    // program, so entries that one test adds are still there for the next.
    static void SetUpTestSuite() { resources::RegisterAll(); }

    // A helper that returns a value cannot use a fatal assertion, so a missing menu is recorded as
    // a failure and an empty one is returned. Callers then fail on a size check instead of reading
    // through a null pointer.
    static const MenuResource& Menu(const std::string& name) {
        const MenuResource* menu = ResourceRegistry::FindMenu(name);
        EXPECT_NE(menu, nullptr) << name;
        // Static, so the reference handed back stays valid after the function returns.
        static const MenuResource kNone;
        return menu != nullptr ? *menu : kNone;
    }

    static const DialogResource& Dialog(const std::string& name) {
        const DialogResource* dialog = ResourceRegistry::FindDialog(name);
        EXPECT_NE(dialog, nullptr) << name;
        static const DialogResource kNone;
        return dialog != nullptr ? *dialog : kNone;
    }

    // Finds the first popup with exactly this caption, blanks included, or gives null. The pointer
    // leads into the menu passed in, so it must not be kept longer than that menu.
    static const MenuItemResource* Popup(const MenuResource& menu, const std::string& caption) {
        for (const MenuItemResource& popup : menu.popups) {
            if (popup.text == caption)
                return &popup;
        }
        return nullptr;
    }

    // Lists one level of items and does not go down into nested ones. Separators are listed too,
    // with id 0, so the expected lists also pin where the separators stand.
    static std::vector<int> Ids(const MenuItemResource& popup) {
        std::vector<int> ids;
        for (const MenuItemResource& item : popup.items)
            ids.push_back(item.id);
        return ids;
    }

    static std::vector<std::string> Texts(const MenuItemResource& popup) {
        std::vector<std::string> texts;
        for (const MenuItemResource& item : popup.items)
            texts.push_back(item.text);
        return texts;
    }
};

TEST_F(ResourcesTest, EveryResourceTheProgramAsksForIsFoundWhateverTheCase) {
    // The names are spelled in mixed case on purpose: the lookup has to ignore case throughout.
    for (const char* name : {"menum", "MENU1", "menu2", "Menu3", "menu4", "menu5", "menu6", "menu7",
                             "menu8", "menu9", "menu0", "menu_1", "MENU_2", "menu_3"}) {
        EXPECT_NE(ResourceRegistry::FindMenu(name), nullptr) << name;
    }
    for (const char* name :
         {"DIALOG_1", "dialog_2", "DIALOG_3", "DIALOG_4", "DIALOG_5", "DIALOG_5A", "dialog_5b",
          "DIALOG_6", "DIALOG_7", "Dialog_7a", "DIALOG_7B", "DIALOG_8", "dialog_8a", "DIALOG_8b",
          "DIALOG_9", "DIALOG_0", "ABOUT"}) {
        EXPECT_NE(ResourceRegistry::FindDialog(name), nullptr) << name;
    }
    EXPECT_TRUE(ResourceRegistry::LoadImage("bitmap_1").has_value());
    // The icon is asked for through the constant the program shares, so the name here cannot drift
    // from the one registered.
    EXPECT_TRUE(ResourceRegistry::LoadImage(resources::kIconName).has_value());

    // Near misses must fail: the whole name has to match, so neither a longer name nor the bare
    // start of a known one finds anything.
    EXPECT_EQ(ResourceRegistry::FindMenu("menu10"), nullptr);
    EXPECT_EQ(ResourceRegistry::FindMenu("menu"), nullptr);
    EXPECT_EQ(ResourceRegistry::FindDialog("DIALOG_10"), nullptr);
    EXPECT_FALSE(ResourceRegistry::LoadImage("BITMAP_2").has_value());
}

TEST_F(ResourcesTest, AddingUnderAKnownNameReplacesTheEntryInPlace) {
    MenuItemResource firstPopup;
    firstPopup.text = "First";
    MenuResource first;
    first.name = "test_replaced_menu";
    first.popups.push_back(firstPopup);
    // The menu goes in under a name of its own, so the real menus the other tests read are left
    // alone.
    ResourceRegistry::AddMenu(first);
    // This address is kept through all the additions below; the test is about whether it still
    // leads to the entry afterwards.
    const MenuResource* found = ResourceRegistry::FindMenu("test_replaced_menu");
    ASSERT_NE(found, nullptr);

    MenuItemResource secondPopup;
    secondPopup.text = "Second";
    MenuResource second;
    // The same name in capitals. It must count as the known name, or a second entry would be added
    // and the first would stay as it was.
    second.name = "TEST_REPLACED_MENU";
    second.popups.push_back(secondPopup);
    ResourceRegistry::AddMenu(second);
    for (int k = 0; k < 50; ++k) {  // more entries must not move the one handed out
        MenuResource filler;
        filler.name = "test_filler_" + std::to_string(k);
        ResourceRegistry::AddMenu(filler);
    }

    // The same address as before shows that the entry was neither moved nor added anew. The old
    // pointer must now also show the new content, since callers may hold on to what FindMenu gave
    // them.
    EXPECT_EQ(ResourceRegistry::FindMenu("Test_Replaced_Menu"), found);
    // Fatal, because the next line reads the first popup.
    ASSERT_EQ(found->popups.size(), 1u);
    EXPECT_EQ(found->popups[0].text, "Second");

    // The number is taken before registering again. If the popups were appended to the existing
    // menu, the count afterwards would be higher.
    const std::size_t popups = ResourceRegistry::FindMenu("menum")->popups.size();
    resources::RegisterAll();  // registering again replaces, it does not add a second copy
    EXPECT_EQ(ResourceRegistry::FindMenu("menum")->popups.size(), popups);
}

TEST_F(ResourcesTest, MainMenuHasAboutThenTheRightAlignedHelpInItsOwnOrderThenRecordAndChance) {
    const MenuResource& menu = Menu("menum");
    // The popups are read by position below, so a wrong count must end the test here.
    ASSERT_EQ(menu.popups.size(), 4u);
    const MenuItemResource& about = menu.popups[0];
    EXPECT_EQ(about.text, "About");
    // Help is the popup flagged for the right side; About before it has to stay unflagged.
    EXPECT_FALSE(about.rightAligned);
    EXPECT_EQ(Ids(about), std::vector<int>{12});
    EXPECT_EQ(Texts(about), std::vector<std::string>{"About Tallyra"});

    // The screens' help items first, in their own order; the Record menu's help after them.
    const MenuItemResource& help = menu.popups[1];
    EXPECT_EQ(help.text, "Help");
    EXPECT_TRUE(help.rightAligned);
    // The ids are deliberately not ascending: 117 comes before 116 and 115. Sorting them would
    // change the order the user sees, and the texts below are in the same order.
    EXPECT_EQ(Ids(help),
              (std::vector<int>{109, 110, 111, 112, 113, 114, 117, 116, 115, 118, 2156}));
    EXPECT_EQ(
        Texts(help),
        (std::vector<std::string>{
            "Frequency Analyzer Help", "Regression Analyzer Help", "Conjunction Analyzer Help",
            "'OVERDUE' Chart Help", "Frequency Chart Help", "'Patterns' Help",
            "Skipping Habit Table Help", "Archives and Trend Graph Help",
            "Enter New or Change Old Data Help", "Random Generator Help", "Record Menu Help"}));

    // Record, after About and Help: its items (0 a separator), then the recent records'
    // items, hidden until the program names them.
    const MenuItemResource& record = menu.popups[2];
    EXPECT_EQ(record.text, "Record");
    // Seventeen entries: nine for the commands and their three separators, at positions 0 to 8,
    // then eight for recent records, 2160 to 2167. The checks below use these positions.
    EXPECT_EQ(Ids(record), (std::vector<int>{2150, 2151, 0, 2152, 2153, 2154, 0, 2155, 0, 2160,
                                             2161, 2162, 2163, 2164, 2165, 2166, 2167}));
    EXPECT_EQ(record.items[0].text, "Open Record...");
    EXPECT_EQ(record.items[1].text, "Use the Data Folder's Record");
    EXPECT_EQ(record.items[3].text, "Import Results File...");
    EXPECT_EQ(record.items[4].text, "Export Record...");
    EXPECT_EQ(record.items[5].text, "Undo Last Save");
    EXPECT_EQ(record.items[7].text, "Print...");
    EXPECT_EQ(record.items[7].keys, "Ctrl+P");
    // A zero id alone does not make a separator, so the flag is checked as well.
    EXPECT_TRUE(record.items[2].separator);
    // Position 9 is the first recent-record item. Each of them has to start hidden, as there is no
    // record to name yet.
    for (std::size_t k = 9; k < record.items.size(); ++k)
        EXPECT_TRUE(record.items[k].hidden) << record.items[k].id;

    // Chance, at the far right: its check item, then the item that opens the ticket screen.
    const MenuItemResource& chance = menu.popups[3];
    EXPECT_EQ(chance.text, "Chance");
    EXPECT_EQ(Ids(chance), (std::vector<int>{2010, 0, 2200}));
    // This item switches a state on and off, so it must be able to carry a check mark. The ticket
    // item opens a screen and must not.
    EXPECT_EQ(chance.items[0].text, "Use a Simulated Fair Record");
    EXPECT_TRUE(chance.items[0].checkable);
    EXPECT_TRUE(chance.items[1].separator);
    EXPECT_EQ(chance.items[2].text, "Check a Ticket...");
    EXPECT_FALSE(chance.items[2].checkable);
}

// The specified popups end in the screen's own right-aligned Help; the date-selection screens
// add "Date" after them.
// The specified menus end in Help, at the right; after it "Date" on the date selections and
// "Chance" on the analysis screens and the Random Numbers Generator: "Is This Beyond
// Chance?" (Ctrl+B), and on the four 47-column charts the check item "Show Fair Range".
TEST_F(ResourcesTest, ScreenMenusEndInTheirOwnRightAlignedHelp) {
    // One menu with its popup captions in order, and the text and id of the single item its Help
    // popup holds.
    struct Row {
        const char* menu;
        std::vector<std::string> popups;
        const char* helpText;
        int helpId;
    };
    // The help texts are not all equal to those in the main menu, nor are the ids: menu5 sends
    // 1131 and menu_1 sends 1132, while the main menu has 113 for the frequency chart.
    const std::vector<Row> rows{
        {"menu1", {"Help", "Chance"}, "Frequency Analyzer Help", 109},
        {"menu2", {"Number to Test", "Help", "Chance"}, "Regression Analyzer Help", 110},
        {"menu3", {"Help", "Chance"}, "Conjunction Analyzer Help", 111},
        {"menu4", {"Help", "Chance"}, "'OVERDUE' Chart Help", 112},
        {"menu5",
         {"Go Back", "Go Forward", "Help", "Date"},
         "Frequency Chart - Select Date Help",
         1131},
        {"menu6", {"Help", "Chance"}, "Patterns Help", 114},
        {"menu7", {"Help", "Date"}, "Entering New or Changing Old Data Help", 1151},
        {"menu8",
         {"Go Back", "Go Forward", "Help", "Date"},
         "Archives and Trend Graph - Select Date Help",
         1161},
        {"menu9",
         {"Number to Test", "Time Period", "Help", "Chance"},
         "Skipping Habit Table Help",
         117},
        {"menu0", {"Help", "Chance"}, "Random Number Generator Help", 118},
        {"menu_1", {"Help", "Chance"}, "Frequency Chart Help", 1132},
        {"menu_2", {"Number to Test", "Help", "Chance"}, "Trend Graph Help", 1162},
        {"menu_3", {"Help"}, "Enter New or Change Old Data Help", 1152},
        {"menu_t", {"Help", "Chance"}, "Check a Ticket Help", 2201},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.menu);
        const MenuResource& menu = Menu(row.menu);
        std::vector<std::string> captions;
        for (const MenuItemResource& popup : menu.popups) {
            // The captions are gathered in order and compared as a list, so a popup that is
            // missing, extra or out of place fails.
            captions.push_back(popup.text);
            // The flag must be set on Help and on no other popup. Date and Chance come after Help
            // in the list and must not carry it themselves.
            EXPECT_EQ(popup.rightAligned, popup.text == "Help") << popup.text;
            EXPECT_FALSE(popup.grayed);
        }
        EXPECT_EQ(captions, row.popups);
        // Help is searched for by caption because its position differs from menu to menu.
        const auto help = std::find_if(menu.popups.begin(), menu.popups.end(),
                                       [](const MenuItemResource& p) { return p.text == "Help"; });
        // Fatal, since the iterator is read next. Finding Help also proves that the list is not
        // empty, which the calls to back() below depend on.
        ASSERT_NE(help, menu.popups.end());
        ASSERT_EQ(help->items.size(), 1u);
        EXPECT_EQ(help->items[0].text, row.helpText);
        EXPECT_EQ(help->items[0].id, row.helpId);
        // Help is the last popup in menu_3, so there is nothing after it to check. The Date
        // command has the same id and key wherever it appears, so one handler can serve both
        // screens that have it.
        if (help + 1 != menu.popups.end() && menu.popups.back().text == "Date") {
            const MenuItemResource& date = menu.popups.back();
            ASSERT_EQ(date.items.size(), 1u);
            EXPECT_EQ(date.items[0].text, "Go to Date...");
            EXPECT_EQ(date.items[0].id, 2100);
            EXPECT_EQ(date.items[0].keys, "Ctrl+G");
        }
        if (menu.popups.back().text == "Chance") {
            const MenuItemResource& chance = menu.popups.back();
            // Made a string so that the comparisons below look at the text and not at the address
            // of a literal.
            const std::string name = row.menu;
            const bool fairRange =
                name == "menu1" || name == "menu3" || name == "menu4" || name == "menu_1";
            // The number of items is checked for the other screens too, so a fair-range item that
            // turned up on, say, menu6 would fail.
            ASSERT_EQ(chance.items.size(), fairRange ? 2u : 1u);
            EXPECT_EQ(chance.items[0].text, "Is This Beyond Chance?");
            EXPECT_EQ(chance.items[0].id, 2000);
            EXPECT_EQ(chance.items[0].keys, "Ctrl+B");
            if (fairRange) {
                EXPECT_EQ(chance.items[1].text, "Show Fair Range");
                EXPECT_EQ(chance.items[1].id, 2001);
                // The fair range is switched on and off, so its item has to accept a check mark.
                EXPECT_TRUE(chance.items[1].checkable);
            }
        }
    }
}

TEST_F(ResourcesTest, NumberToTestSendsEveryNumberFromItsRowOfSeven) {
    // The captions are compared blank for blank. The padding lines up the numbers of a row under
    // those of the row above, so it belongs to the text.
    const std::vector<std::string> captions{"   1    2    3    4    5    6    7",
                                            "   8    9  10  11  12  13  14",
                                            " 15  16  17  18  19  20  21",
                                            " 22  23  24  25  26  27  28",
                                            " 29  30  31  32  33  34  35",
                                            " 36  37  38  39  40  41  42",
                                            " 43  44  45  46  47"};
    for (const char* name : {"menu2", "menu9", "menu_2"}) {
        SCOPED_TRACE(name);
        const MenuItemResource* numbers = Popup(Menu(name), "Number to Test");
        ASSERT_NE(numbers, nullptr);
        // The popup and its rows only open further menus and have id 0. Just the numbers inside
        // the rows send a command.
        EXPECT_EQ(numbers->id, 0);
        EXPECT_EQ(Texts(*numbers), captions);
        std::vector<int> ids;
        std::vector<std::string> texts;
        // Flattens the two levels into one list, row by row, so that position n - 1 should hold
        // the number n.
        for (const MenuItemResource& row : numbers->items) {
            EXPECT_EQ(row.id, 0) << row.text;
            for (const MenuItemResource& item : row.items) {
                ids.push_back(item.id);
                texts.push_back(item.text);
            }
        }
        // Fatal, because the checks below read fixed positions up to 46.
        ASSERT_EQ(ids.size(), 47u);
        for (int n = 1; n <= 47; ++n)
            EXPECT_EQ(ids[n - 1], 600 + n);
        EXPECT_EQ(texts[0], "1");
        EXPECT_EQ(texts[6], "7");
        // Of the single-digit numbers, 8 and 9 carry two leading blanks and 1 does not: their row
        // also holds numbers of two digits.
        EXPECT_EQ(texts[7], "  8");
        EXPECT_EQ(texts[8], "  9");
        EXPECT_EQ(texts[9], "10");
        EXPECT_EQ(texts[46], "47");
        // Six full rows hold 42 numbers, which leaves 43 to 47 for the last row.
        EXPECT_EQ(numbers->items.back().items.size(), 5u);
    }
}

TEST_F(ResourcesTest, PeriodAndCursorPopupsSendTheirCommands) {
    const MenuItemResource* period = Popup(Menu("menu9"), "Time Period");
    ASSERT_NE(period, nullptr);
    // Six periods in menu order, with ids that rise one by one from 101.
    EXPECT_EQ(Ids(*period), (std::vector<int>{101, 102, 103, 104, 105, 106}));
    EXPECT_EQ(Texts(*period), (std::vector<std::string>{"Past 2 Years", "Past Year",
                                                        "Past 6 Months", "Past 3 Months",
                                                        "Past 6 Weeks", "Since January 12, 1991"}));

    // The three-digit steps are padded with blanks to line up with 1000.
    const std::vector<std::string> steps{"  100 Draws", "  200 Draws", "  500 Draws", "1000 Draws"};
    for (const char* name : {"menu5", "menu8"}) {
        SCOPED_TRACE(name);
        const MenuItemResource* back = Popup(Menu(name), "Go Back");
        const MenuItemResource* forward = Popup(Menu(name), "Go Forward");
        ASSERT_NE(back, nullptr);
        ASSERT_NE(forward, nullptr);
        // Back and forward use the same last digit for the same step: 303 goes back 500 draws and
        // 403 goes forward 500.
        EXPECT_EQ(Ids(*back), (std::vector<int>{301, 302, 303, 304}));
        EXPECT_EQ(Ids(*forward), (std::vector<int>{401, 402, 403, 404}));
        EXPECT_EQ(Texts(*back), steps);
        EXPECT_EQ(Texts(*forward), steps);
    }
}

TEST_F(ResourcesTest, HelpDialogsHaveTheirFramesTextsAndOkButton) {
    // The expected frame of a dialog, how many static texts it has, and where its OK button
    // stands. The button's size is the same in all of them and is checked below as a constant.
    struct Row {
        const char* name;
        const char* caption;
        int x, y, width, height;
        std::size_t statics;
        int okX, okY;
    };
    const std::vector<Row> rows{
        {"DIALOG_1", "Frequency Analyses Help", 70, 14, 182, 39, 1, 71, 21},
        {"DIALOG_2", "Regression Analyses Help", 22, 14, 274, 149, 7, 117, 129},
        {"DIALOG_4", "'OVERDUE' Chart Analyses Help", 67, 14, 186, 81, 2, 73, 62},
        {"DIALOG_5", "Frequency Chart Help", 67, 14, 187, 54, 2, 73, 36},
        {"DIALOG_5a", "Frequency Chart - Select Date Help", 65, 14, 191, 150, 6, 75, 131},
        {"DIALOG_5b", "Frequency Chart Help", 86, 14, 149, 48, 1, 54, 29},
        {"DIALOG_7a", "Enter New or Change Old Data - Select Date Help", 57, 14, 207, 112, 5, 83,
         92},
        {"DIALOG_9", "Skipping Habit Table Help", 61, 14, 199, 116, 10, 79, 96},
        {"DIALOG_0", "Random Number Generator Help", 79, 14, 163, 61, 2, 61, 38},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DialogResource& dialog = Dialog(row.name);
        EXPECT_EQ(dialog.caption, row.caption);
        EXPECT_EQ(dialog.x, row.x);
        EXPECT_EQ(dialog.y, row.y);
        EXPECT_EQ(dialog.width, row.width);
        EXPECT_EQ(dialog.height, row.height);
        // No font is named for these dialogs, unlike the About box, which asks for one.
        EXPECT_TRUE(dialog.fontName.empty());
        // The static texts and one button make up the whole dialog. The assertion is fatal because
        // the loop reads the controls by position.
        ASSERT_EQ(dialog.controls.size(), row.statics + 1);
        for (std::size_t i = 0; i < row.statics; ++i) {
            EXPECT_EQ(dialog.controls[i].kind, ControlKind::StaticText);
            // Static texts share the id -1: they send no command, so nothing has to tell them
            // apart.
            EXPECT_EQ(dialog.controls[i].id, -1);
        }
        // The button is expected last, after the texts. Its id 1 is the standard Windows id for
        // OK.
        const platform::DialogControl& ok = dialog.controls.back();
        EXPECT_EQ(ok.kind, ControlKind::PushButton);
        EXPECT_EQ(ok.text, "OK");
        EXPECT_EQ(ok.id, 1);
        EXPECT_EQ(ok.x, row.okX);
        EXPECT_EQ(ok.y, row.okY);
        EXPECT_EQ(ok.width, 40);
        EXPECT_EQ(ok.height, 18);
    }
}

TEST_F(ResourcesTest, HelpTextsKeepTheirExactWording) {
    // One static text, found by its position in the dialog, with its wording and its frame.
    struct Row {
        const char* dialog;
        std::size_t index;
        const char* text;
        int x, y, width, height;
    };
    // The wording is held to the letter, uneven spacing and capitals included, as in the missing
    // blank of \"Ahead,8\". The pieces of a long text are joined by the compiler, so each needs
    // its own blank at the seam.
    const std::vector<Row> rows{
        {"DIALOG_5a", 4,
         "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
         "Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday January 12, 1991), or to "
         "Last Entered Draw.",
         12, 73, 178, 36},
        {"DIALOG_4", 1,
         "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
         "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?).",
         6, 35, 180, 28},
        {"DIALOG_2", 4,
         "Correlation Coefficient indicates how Closely the Line of Regression is Related to "
         "Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
         "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).",
         6, 64, 265, 27},
        {"DIALOG_9", 8, "6. Since Saturday January 12, 1991.", 15, 64, 122, 9},
        {"DIALOG_8a", 2, "To select Date:", 6, 39, 57, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog);
        const DialogResource& dialog = Dialog(row.dialog);
        // Positions start at 0, so a dialog needs more controls than the index; position 8 needs
        // at least nine.
        ASSERT_GT(dialog.controls.size(), row.index);
        const platform::DialogControl& text = dialog.controls[row.index];
        EXPECT_EQ(text.text, row.text);
        EXPECT_EQ(text.x, row.x);
        EXPECT_EQ(text.y, row.y);
        EXPECT_EQ(text.width, row.width);
        EXPECT_EQ(text.height, row.height);
    }
}

TEST_F(ResourcesTest, AboutBoxShowsTheIconInsideItsFrame) {
    const DialogResource& about = Dialog("About");
    // The caption ends in a blank, which is part of the expected text.
    EXPECT_EQ(about.caption, "About ");
    EXPECT_EQ(about.fontName, "System");
    EXPECT_EQ(about.fontPointSize, 10);
    EXPECT_EQ(about.x, 89);
    EXPECT_EQ(about.y, 14);
    EXPECT_EQ(about.width, 141);
    EXPECT_EQ(about.height, 145);

    struct Expected {
        ControlKind kind;
        std::string text;
        int id, x, y, width, height;
    };
    // The order counts as well as the content. The frame runs from (10, 8) to (130, 114), so the
    // two texts and the icon lie inside it, and the button at y = 121 sits below it.
    const std::vector<Expected> expected{
        {ControlKind::BlackFrame, "", -1, 10, 8, 120, 106},
        {ControlKind::CenteredText, "Tallyra", -1, 21, 15, 99, 9},
        {ControlKind::Icon, std::string(resources::kIconName), -1, 62, 40, 16, 16},
        {ControlKind::CenteredText, "for MS-Windows 3.0 and Up", -1, 20, 64, 100, 10},
        {ControlKind::PushButton, "OK", 1, 50, 121, 40, 18},
    };
    ASSERT_EQ(about.controls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const platform::DialogControl& control = about.controls[i];
        EXPECT_EQ(control.kind, expected[i].kind);
        EXPECT_EQ(control.text, expected[i].text);
        EXPECT_EQ(control.id, expected[i].id);
        EXPECT_EQ(control.x, expected[i].x);
        EXPECT_EQ(control.y, expected[i].y);
        EXPECT_EQ(control.width, expected[i].width);
        EXPECT_EQ(control.height, expected[i].height);
    }
    // For an icon control the text is the name of an image, so it has to lead to one in the
    // registry. A misspelt name would leave the box without its icon.
    EXPECT_TRUE(ResourceRegistry::LoadImage(about.controls[2].text).has_value());
}

// The colours of an image that are not in the standard palette.
std::set<platform::COLORREF> ForeignColours(const platform::Surface& image) {
    // A set, so that each colour outside the palette is reported once however many pixels use it.
    // An empty set means the image keeps to the palette.
    std::set<platform::COLORREF> foreign;
    for (platform::COLORREF c : image.Pixels()) {
        if (std::find(pal::kStandard.begin(), pal::kStandard.end(), c) == pal::kStandard.end()) {
            foreign.insert(c);
        }
    }
    return foreign;
}

bool Uses(const platform::Surface& image, platform::COLORREF colour) {
    // Both searches need iterators into one and the same container, so Pixels() has to give access
    // to the image's own pixels and not a new copy at each call.
    return std::find(image.Pixels().begin(), image.Pixels().end(), colour) != image.Pixels().end();
}

TEST_F(ResourcesTest, PictureIsTheFlagInPaletteColoursOnLightGrey) {
    const std::optional<platform::Surface> picture = ResourceRegistry::LoadImage("BITMAP_1");
    // Fatal, since everything below reads the picture through the optional.
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), 321);
    EXPECT_EQ(picture->Height(), 201);
    EXPECT_TRUE(ForeignColours(*picture).empty());
    // With 321 by 201 pixels the last ones are at 320 and 200. The four corners and the middle of
    // the right edge must show the background.
    for (auto [x, y] : {std::pair{0, 0}, {320, 0}, {0, 200}, {320, 200}, {320, 100}}) {
        EXPECT_EQ(picture->Pixel(x, y), platform::color::LightGrey) << x << "," << y;
    }
    // The swallow-tail notch is cut out of the fly: grey between the two tails.
    EXPECT_EQ(picture->Pixel(290, 100), platform::color::LightGrey);
    // Rows 12 and 188 lie equally far, 88 pixels, above and below the middle row 100, so one point
    // is tested on each tail.
    EXPECT_NE(picture->Pixel(300, 12), platform::color::LightGrey);
    EXPECT_NE(picture->Pixel(300, 188), platform::color::LightGrey);
    // The picture must really use these four colours; keeping to the palette alone would also hold
    // for an image of plain grey.
    for (platform::COLORREF colour :
         {platform::color::Red, platform::color::White, pal::kNavy, pal::kPurple}) {
        EXPECT_TRUE(Uses(*picture, colour)) << std::hex << colour;
    }
}

TEST_F(ResourcesTest, IconIsThirtyTwoSquareInPaletteColoursOnWhite) {
    const std::optional<platform::Surface> icon = ResourceRegistry::LoadImage(resources::kIconName);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->Width(), 32);
    EXPECT_EQ(icon->Height(), 32);
    EXPECT_TRUE(ForeignColours(*icon).empty());
    // Two opposite corners show the white background, and the red below proves that something is
    // drawn on it.
    EXPECT_EQ(icon->Pixel(0, 0), platform::color::White);
    EXPECT_EQ(icon->Pixel(31, 31), platform::color::White);
    EXPECT_TRUE(Uses(*icon, platform::color::Red));
}

}  // namespace
