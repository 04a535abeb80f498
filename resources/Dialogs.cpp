#include "resources/Dialogs.h"

#include <string>
#include <string_view>
#include <vector>

#include "resources/ResourceNames.h"

// The dialog templates as data. A help dialog is a caption, a frame and a list of left-aligned
// word-wrapped texts, closed by an "OK" button of a fixed size; the About box has a layout of
// its own. All positions and sizes are in dialog units.
namespace resources {

namespace {

using platform::ControlKind;
using platform::DialogControl;
using platform::DialogResource;

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

struct HelpText {
    std::string_view text;
    Box box;
};

struct OkPosition {
    int x = 0, y = 0;
};

struct HelpDialog {
    std::string_view name;
    std::string_view caption;
    Box frame;
    std::vector<HelpText> texts;
    OkPosition ok;
};

constexpr int kOkId = 1;
constexpr int kStaticId = -1;
constexpr int kOkWidth = 40;
constexpr int kOkHeight = 18;
constexpr std::string_view kOkText = "OK";

const std::vector<HelpDialog>& HelpDialogs() {
    static const std::vector<HelpDialog> dialogs{
        HelpDialog{
            "DIALOG_1",
            "Frequency Analyses Help",
            {70, 14, 182, 39},
            {
                {"Analyze how many Times Numbers were drawn during Indicated Period of Time.",
                 {6, 3, 157, 18}},
            },
            {71, 21}},
        HelpDialog{
            "DIALOG_2",
            "Regression Analyses Help",
            {22, 14, 274, 149},
            {
                {"Analyze Frequency and Regression of Drawings during Indicated Period of Time.",
                 {6, 3, 264, 9}},
                {"Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
                 "(Expected Frequency in Brackets) of Drawing for Indicated Number.",
                 {6, 16, 254, 18}},
                {"Each Color is attributed to a Particular Time-Period.", {6, 35, 167, 9}},
                {"Positive Regression Factor means Increasing the Number Drawing Frequency during "
                 "Tested Time-Period, Negative means Decreasing.",
                 {6, 45, 259, 18}},
                {"Correlation Coefficient indicates how Closely the Line of Regression is Related "
                 "to Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
                 "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).",
                 {6, 64, 265, 27}},
                {"Graphic Representation of Regression for Particular Time-Period is shown on "
                 "Graph as a Colored Line. Vertical Lines show Actual Drawings.",
                 {6, 92, 244, 18}},
                {"To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
                 "'Number to Test' Menu.",
                 {6, 113, 250, 18}},
            },
            {117, 129}},
        HelpDialog{"DIALOG_3",
                   "Conjunction Analyses Help",
                   {68, 14, 182, 62},
                   {
                       {"Analyze how many Times Numbers were drawn with Particular Number during "
                        "Indicated Period of Time.",
                        {6, 3, 177, 18}},
                       {"Select Number to test by Clicking the Left Mouse Button over the Number "
                        "or Vertical Line on Graph for that Number.",
                        {6, 24, 164, 24}},
                   },
                   {70, 44}},
        HelpDialog{
            "DIALOG_4",
            "'OVERDUE' Chart Analyses Help",
            {67, 14, 186, 81},
            {
                {"Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near "
                 "Future, if there is a Tendency for the Frequencies to become 'Equal'.",
                 {6, 3, 172, 26}},
                {"Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
                 "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?).",
                 {6, 35, 180, 28}},
            },
            {73, 62}},
        HelpDialog{
            "DIALOG_5",
            "Frequency Chart Help",
            {67, 14, 187, 54},
            {
                {"Analyze Number of Times Numbers were drawn from Saturday January 12, 1991 to "
                 "Selected Date.",
                 {6, 3, 175, 18}},
                {"First select End-Date for the Chart, then View the Chart.", {6, 26, 185, 9}},
            },
            {73, 36}},
        HelpDialog{"DIALOG_5a",
                   "Frequency Chart - Select Date Help",
                   {65, 14, 191, 150},
                   {
                       {"Analyze Number of Times Numbers were drawn from Saturday January 12, 1991 "
                        "to Selected Date.",
                        {6, 3, 172, 18}},
                       {"First select End-Date for the Chart.", {6, 23, 118, 9}},
                       {"To select Date:", {6, 35, 53, 9}},
                       {"Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, "
                        "or 1000 Draws Back or Forward, or/and",
                        {12, 47, 169, 27}},
                       {"Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 "
                        "Draws Back, 1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday "
                        "January 12, 1991), or to Last Entered Draw.",
                        {12, 73, 178, 36}},
                       {"When Date is selected click on 'View Chart' Button to View the Chart.",
                        {6, 115, 169, 18}},
                   },
                   {75, 131}},
        HelpDialog{"DIALOG_5b",
                   "Frequency Chart Help",
                   {86, 14, 149, 48},
                   {
                       {"Analyze Number of Times Numbers were drawn from Saturday January 12, 1991 "
                        "to Selected Date.",
                        {6, 3, 137, 27}},
                   },
                   {54, 29}},
        HelpDialog{"DIALOG_6",
                   "'PATTERNS' Analyses Help",
                   {63, 14, 197, 87},
                   {
                       {"Analyze 'Patterns' composed from Past Two Year Draws.", {6, 3, 187, 9}},
                       {"Each Small Vertical Magenta Line represents one Draw of a Number. Numbers "
                        "are each in One Row of Magenta Lines. Indicated Number is Highlighted "
                        "with Yellow Color.",
                        {6, 17, 189, 27}},
                       {"To change Indicated Number click the Left Mouse Button over the Row or "
                        "Draw of Interest.",
                        {6, 49, 184, 18}},
                   },
                   {78, 67}},
        HelpDialog{"DIALOG_7",
                   "Enter New or Change Old Data Help",
                   {95, 14, 132, 74},
                   {
                       {"Entering Numbers of New Draw or Changing Number(s) of Old Data.",
                        {6, 3, 116, 18}},
                       {"First Select Date for Input, then Enter New or Change Old Number(s), and "
                        "Finally Save the Input.",
                        {6, 25, 123, 27}},
                   },
                   {46, 54}},
        HelpDialog{
            "DIALOG_7a",
            "Enter New or Change Old Data - Select Date Help",
            {57, 14, 207, 112},
            {
                {"Enter New or Change Old Number(s) (up to 208 Draws Back).", {6, 3, 198, 9}},
                {"First select Date for Changes.", {6, 16, 102, 9}},
                {"To select Date:", {17, 29, 58, 9}},
                {"Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                 "Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw.",
                 {17, 42, 177, 27}},
                {"When Date is selected click on 'Enter/Change Data' Button to do the Input.",
                 {6, 74, 192, 18}},
            },
            {83, 92}},
        HelpDialog{
            "DIALOG_7b",
            "Enter New or Change Old Data Help",
            {18, 14, 280, 123},
            {
                {"Enter New or Change Old Numbers for Selected Date.", {6, 3, 181, 9}},
                {"New Numbers: to enter Number click Left Mouse Button over Number. Selected "
                 "Number will be inside Red Rectangle.",
                 {6, 17, 271, 18}},
                {"Old Numbers: to change Regular Number First deselect Unwanted Number by clicking "
                 "Left Mouse Button over the Number. Red Rectangle should disappear. Select New "
                 "Number by Clicking Left Mouse Button over Desired Number.",
                 {6, 38, 262, 27}},
                {"Selected Number will be Inside a Red Rectangle.", {6, 62, 260, 9}},
                {"When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' "
                 "appears. Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. "
                 "To abandon Entering just Click 'Exit without Saving' Button.",
                 {6, 74, 265, 27}},
            },
            {120, 103}},
        HelpDialog{
            "DIALOG_8",
            "Archives and Trend Graph Help",
            {86, 14, 149, 63},
            {
                {"Analyze Frequency Trend Graph of Number Drawing from Selected Date.",
                 {6, 3, 143, 18}},
                {"First select Start-Date for Graph, then View the Graph.", {6, 24, 140, 18}},
            },
            {54, 42}},
        HelpDialog{
            "DIALOG_8a",
            "Archives and Trend Graph - Select Date Help",
            {65, 14, 190, 149},
            {
                {"Analyze Frequency Trend of Numbers Drawing from Selected Date.", {6, 3, 170, 18}},
                {"First select Start-Date for the Graph.", {6, 27, 122, 9}},
                {"To select Date:", {6, 39, 57, 9}},
                {"Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or "
                 "1000 Draws Back or Forward, or/and",
                 {10, 49, 165, 27}},
                {"Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                 "Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Saturday January 12, "
                 "1991), or to the Last Entered Draw.",
                 {10, 74, 176, 36}},
                {"When Date is Selected click on 'View Graph' Button to View the Graph.",
                 {6, 112, 167, 18}},
            },
            {75, 130}},
        HelpDialog{
            "DIALOG_8b",
            "Trend Graph Help",
            // One unit wider than the original 169: the second text's longest line, "...
            // the Frequency of", runs to x 340 in the system font.
            {76, 14, 170, 101},
            {
                {"Graph shows Frequency Trend of Number Drawing between two Indicated Dates.",
                 {6, 3, 141, 17}},
                {"When Red Line goes Up, it means the Frequency of Drawing a Particular Number was "
                 "Increasing, when it goes Down, Frequency was Decreasing.",
                 {6, 25, 164, 27}},
                {"To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
                 "'Number to Test' Menu.",
                 {6, 55, 128, 27}},
            },
            {64, 81}},
        HelpDialog{"DIALOG_9",
                   "Skipping Habit Table Help",
                   {61, 14, 199, 116},
                   {
                       {"Analyze Skipping Habit of Drawing of Particular Number during Indicated "
                        "Period of Time.",
                        {6, 4, 185, 18}},
                       {"Select Time-Period from 'Time-Period' Pop-Up Menu.", {6, 27, 175, 9}},
                       {"Possible Selections:", {6, 40, 71, 9}},
                       {"1. Past 2 Years", {81, 40, 57, 9}},
                       {"2. Past Year", {142, 40, 56, 9}},
                       {"3. Past 6 Months", {15, 52, 59, 9}},
                       {"4. Past 3 Months", {81, 52, 58, 9}},
                       {"5. Past 6 Weeks", {142, 52, 56, 9}},
                       {"6. Since Saturday January 12, 1991.", {15, 64, 122, 9}},
                       {"To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                        "Pop-Up 'Number to Test' Menu.",
                        {6, 77, 180, 18}},
                   },
                   {79, 96}},
        HelpDialog{"DIALOG_0",
                   "Random Number Generator Help",
                   {79, 14, 163, 61},
                   {
                       {"Generate a Set of 6 Random Numbers.", {6, 3, 129, 9}},
                       {"To generate New Set of Random Numbers click on 'Generate New Random "
                        "Numbers' Button.",
                        {6, 16, 155, 18}},
                   },
                   {61, 38}},
        // The ticket screen's help, beyond the help of the screens the main window opens.
        HelpDialog{"DIALOG_t",
                   "Check a Ticket Help",
                   {40, 40, 240, 142},
                   {
                       {"Pick Six Numbers on the Grid with the Mouse, or with the Keyboard: Tab "
                        "to the Grid, then the Arrow Keys and Return or Space. A Second Click "
                        "Takes a Number Back.",
                        {6, 4, 228, 26}},
                       {"The Screen Shows the Ticket's Shapes, each with the Share of all "
                        "10,737,573 Combinations that Share it; its Past Draws at each Prize "
                        "Tier beside the Tier's Odds, Draws of the Reconstruction Counted "
                        "apart; and the Ticket Played every Draw from the 209th, beside what a "
                        "Fair Draw Gives.",
                        {6, 34, 228, 42}},
                       {"Every Ticket has the Same Chance, 1 in 10,737,573, whatever its Shape "
                        "and whatever was Drawn before. 'Is This Beyond Chance?' on the Chance "
                        "Menu Shows the Full Report.",
                        {6, 80, 228, 34}},
                   },
                   {100, 118}},
    };
    return dialogs;
}

// The help of the Record menu, which follows About and Help: laid out as the other help
// dialogs are.
HelpDialog RecordMenuHelp() {
    return HelpDialog{
        "DIALOG_RECORD",
        "Record Menu Help",
        {34, 14, 250, 152},
        {
            {"Open Record... works on another draw record file, as tallyra --history FILE "
             "does: saves and imports go into it, and every later start opens it again, until "
             "Use the Data Folder's Record is chosen.",
             {6, 3, 238, 27}},
            {"Import Results File... merges a lottery's results file into the record in use, "
             "after showing what it changes, as a results file dropped on this window does.",
             {6, 33, 238, 27}},
            {"Export Record... writes the record in use to a file of your choice.",
             {6, 63, 238, 9}},
            {"Undo Last Save puts back the record that the last save or import replaced, after "
             "asking.",
             {6, 75, 238, 18}},
            {"Print... (Ctrl+P, on every screen) prints the open screen with its caption and "
             "the record in use.",
             {6, 96, 238, 18}},
            {"The records in use lately stand at the end of the menu.", {6, 117, 238, 9}},
        },
        {105, 132}};
}

DialogControl Control(ControlKind kind, std::string_view text, int id, Box box) {
    return {.kind = kind,
            .text = std::string(text),
            .id = id,
            .x = box.x,
            .y = box.y,
            .width = box.width,
            .height = box.height};
}

DialogControl OkButton(OkPosition at) {
    return Control(ControlKind::PushButton, kOkText, kOkId, {at.x, at.y, kOkWidth, kOkHeight});
}

DialogResource Frame(std::string_view name, std::string_view caption, Box frame) {
    DialogResource dialog;
    dialog.name = std::string(name);
    dialog.caption = std::string(caption);
    dialog.x = frame.x;
    dialog.y = frame.y;
    dialog.width = frame.width;
    dialog.height = frame.height;
    return dialog;
}

DialogResource HelpDialogResource(const HelpDialog& help) {
    DialogResource dialog = Frame(help.name, help.caption, help.frame);
    for (const HelpText& text : help.texts) {
        dialog.controls.push_back(Control(ControlKind::StaticText, text.text, kStaticId, text.box));
    }
    dialog.controls.push_back(OkButton(help.ok));
    return dialog;
}

// The About box: the program's name and the icon inside a black frame, in a 10-point font.
DialogResource AboutDialogResource() {
    DialogResource dialog = Frame("About", "About ", {89, 14, 141, 145});
    dialog.fontName = "System";
    dialog.fontPointSize = 10;
    dialog.controls = {
        Control(ControlKind::BlackFrame, "", kStaticId, {10, 8, 120, 106}),
        Control(ControlKind::CenteredText, "Tallyra", kStaticId, {21, 15, 99, 9}),
        Control(ControlKind::Icon, kIconName, kStaticId, {62, 40, 16, 16}),
        Control(ControlKind::CenteredText, "for MS-Windows 3.0 and Up", kStaticId,
                {20, 64, 100, 10}),
        OkButton({50, 121}),
    };
    return dialog;
}

}  // namespace

std::vector<DialogResource> AllDialogs() {
    std::vector<DialogResource> dialogs;
    for (const HelpDialog& help : HelpDialogs())
        dialogs.push_back(HelpDialogResource(help));
    dialogs.push_back(AboutDialogResource());
    dialogs.push_back(HelpDialogResource(RecordMenuHelp()));
    return dialogs;
}

}  // namespace resources
