/*
 * Turns clicks on a grid of numbers into the six numbers of one draw and saves them. A mouse click
 * or a pick key leaves its position in ClickX and ClickY and sends CM_ENTRY_CLICK;
 * ProcessEntryClick then works out the number, updates EntryNumbers and redraws through DrawEntry.
 * The entry lives in the shared state, not in the window, so painting, saving and the spoken
 * description read the same slots. Save writes to the record store first and to the history in
 * memory second, then closes the screen.
 */
#include "entry/EnterNewData.h"

#include <array>
#include <string>

#include "entry/EntryGrid.h"
#include "entry/ReplaceConfirmation.h"
#include "shell/Colors.h"
#include "shell/CommandTable.h"
#include "shell/DrawingHelpers.h"
#include "shell/InternalCommands.h"
#include "shell/KeyboardPicks.h"
#include "shell/MainWindow.h"
#include "shell/RecordStore.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenNavigation.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"
#include "shell/SimulatedFairRecord.h"
#include "shell/TextFormat.h"

namespace entry {

namespace {

using platform::HDC;
namespace color = shell::color;
using shell::PlacedText;
using shell::Write;

// The gap between the buttons holds the instruction box: the upper one ends at y 140 + 80 = 220,
// the box that Paint draws spans 244 to 332, and the lower one starts at 356.
constexpr std::array<shell::ButtonSpec, 2> kButtons{{
    {shell::child::SaveNewData, "Save New Data and Exit", 353, 140, 279, 80},
    {shell::child::ExitSecondLevel, "Exit without Saving", 353, 356, 279, 80},
}};

constexpr std::array<PlacedText, 4> kInstructions{{
    {373, 260, "Use  Left Mouse Button  to  Select  or"},
    {373, 280, "Deselect  Numbers.    Unwanted  Old"},
    {373, 300, "Numbers Should be First Deselected."},
    {41, 7, "Enter New Data for:"},
}};
// DrawEntry writes one message over the other without erasing in between, so the blanks around
// this shorter text serve to cover the longer one.
constexpr PlacedText kValidMessage{62, 114, "    Data is VALID and CAN be Saved   "};
constexpr PlacedText kInvalidMessage{65, 114, "Data is INVALID and CAN'T be Saved"};
constexpr platform::Point kDateAt{80, 33};  // the chosen draw's date

void Frame(HDC dc, const Corners& c, int width, platform::COLORREF colour) {
    shell::DrawFrame(dc, c.x1, c.y1, c.x2, c.y2, width, colour);
}

// The draw number that row `row` of TwoYearTable stands for: 1..208 the held draws, 209 the
// next one.
int DrawNumberOfRow(const history::DrawHistory& h, int row) {
    // With 1000 draws held, row 1 is draw 793, row 208 is draw 1000 and row 209 is draw 1001,
    // which does not exist yet.
    return h.TotalDraws - history::kRecentSlots + row;
}

void LeftButtonDown(platform::Window&, const platform::Message& msg) {
    // The command carries no position, so the position must be in the shared state before the
    // command is sent. A click outside the band is still stored but triggers nothing.
    shell::SharedState& s = shell::State();
    s.ClickX = msg.x;
    s.ClickY = msg.y;
    if (InClickBand(msg.x, msg.y))
        shell::SendInternalCommand(shell::CM_ENTRY_CLICK);
}

// The keys on the grid (it holds the keyboard): the arrows move the cursor over the cells, a
// pick clicks in the cursor's cell.
void KeyDown(platform::Window& self, const platform::Message& msg) {
    auto& screen = static_cast<EnterNewData&>(self);
    if (msg.control != nullptr)
        return;  // a key on a button: the grid does not hold the keyboard
    if (shell::IsPickKey(msg.id)) {
        // A keyboard pick becomes an ordinary click at the cell's centre, so it passes the same
        // band test and hit test as the mouse.
        const TextPosition at = CellCentre(screen.KeyNumber);
        platform::Message click{platform::WM_LBUTTONDOWN};
        click.x = at.x;
        click.y = at.y;
        LeftButtonDown(self, click);
    } else if (const int number = shell::StepOnGrid(screen.KeyNumber, msg.id)) {
        // Reached only for a step other than 0; a key that gives 0 leaves the cursor where it is.
        screen.KeyNumber = number;
        screen.InvalidateKeyboardMark();
    }
}

}  // namespace

platform::Rect EnterNewData::KeyboardMark() const {
    const Corners c = CellMark(KeyNumber);
    return {c.x1, c.y1, c.x2, c.y2};
}

// EntryRow must already name a row, 1 to 209, because it indexes the table here.
EnterNewData::EnterNewData(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.ClickX = 0;
    s.ClickY = 0;
    // The selected row as stored, unsorted; row 209 gives six empty slots.
    const history::Draw& row = s.History.TwoYearTable[static_cast<std::size_t>(s.EntryRow)];
    // Slots count from 1 and a draw's numbers from 0, so the first number goes to slot 1 and index
    // 0 is left alone.
    for (std::size_t slot = 1; slot <= row.size(); ++slot)
        s.EntryNumbers[slot] = row[slot - 1];
    OpenScreen(shell::screen::EnterNewData, kButtons);
    // The keyboard starts on "Exit without Saving": Return on an untouched entry saves nothing.
    Attr.focusButton = shell::child::ExitSecondLevel;
}

const platform::HandlerTable* EnterNewData::Handlers() const {
    // Built once, on the first call, and shared by every window of this class; the handlers
    // therefore take the window as an argument and cast it back.
    static const platform::HandlerTable table(
        &shell::SharedCommandTable(),
        {platform::OnChild(shell::child::SaveNewData,
                           [](platform::Window& self, const platform::Message&) {
                               static_cast<EnterNewData&>(self).Save();
                           }),
         platform::OnMessage(platform::WM_LBUTTONDOWN, LeftButtonDown),
         platform::OnMessage(platform::WM_KEYDOWN, KeyDown)});
    return &table;
}

void EnterNewData::Paint(HDC dc, bool, const platform::Rect&) {
    const shell::SharedState& s = shell::State();
    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawFrame(dc, 1, 1, 636, 438, 3, color::Red);

    platform::SetTextColor(dc, color::Navy);
    shell::DrawFilledBox(dc, 355, 244, 630, 332, 5, color::Red);
    for (const PlacedText& t : kInstructions)
        Write(dc, t);

    platform::SetTextColor(dc, color::Yellow);
    Write(dc, kDateAt.x, kDateAt.y, s.SelectedDateText);

    for (int slot = 1; slot <= kSlots; ++slot) {
        const Corners box = SlotBox(slot);
        shell::DrawFilledBox(dc, box.x1, box.y1, box.x2, box.y2, 3, color::Red);
    }

    platform::SetTextColor(dc, color::Navy);
    for (int a = 1; a <= history::kHighestNumber; ++a) {
        Frame(dc, CellFrame(a), 3, color::Navy);
        const TextPosition label = LabelPosition(a);
        Write(dc, label.x, label.y, shell::RightAligned(a, 2));
    }

    // Comes after the slot boxes, whose filling would otherwise cover the slot texts.
    DrawEntry();
}

void EnterNewData::ProcessEntryClick() {
    shell::SharedState& s = shell::State();
    if (const int a = NumberAt(s.ClickX, s.ClickY); a != 0) {
        // True only for a deselection. DrawEntry frames the numbers still held but erases no
        // frame, so the old red one is painted over here in grey, with the same rectangle and
        // width. A seventh number clicked while all slots are full returns false and changes
        // nothing.
        if (ClickNumber(s.EntryNumbers, a)) {
            HDC dc = GetDC();
            platform::SetBkColor(dc, color::LightGrey);
            Frame(dc, SelectionRect(a), 4, color::LightGrey);
            ReleaseDC(dc);
        }
    }
    DrawEntry();
}

void EnterNewData::DrawEntry() {
    const shell::SharedState& s = shell::State();
    HDC dc = GetDC();
    platform::SetBkColor(dc, color::LightGrey);

    platform::SetTextColor(dc, color::Blue);
    // All six slots are rewritten because sorting can move numbers the user did not click: with 5
    // and 9 in slots 5 and 6, picking 7 moves 5 to slot 4 and puts 7 in slot 5.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const TextPosition at = SlotTextPosition(slot);
        Write(dc, at.x, at.y, SlotText(s.EntryNumbers[static_cast<std::size_t>(slot)]));
    }

    for (int slot = 1; slot <= kSlots; ++slot) {
        if (const int v = s.EntryNumbers[static_cast<std::size_t>(slot)]; v != 0)
            Frame(dc, SelectionRect(v), 4, color::Red);
    }

    // The same test opens Save, so the message and the button agree on when an entry is complete.
    const bool invalid = IsIncomplete(s.EntryNumbers);
    const PlacedText& message = invalid ? kInvalidMessage : kValidMessage;
    platform::SetTextColor(dc, invalid ? color::Red : color::Blue);
    Write(dc, message);
    ReleaseDC(dc);
}

void EnterNewData::Save() {
    shell::SharedState& s = shell::State();
    if (IsIncomplete(s.EntryNumbers))
        return;
    history::Draw numbers{};
    for (std::size_t slot = 1; slot <= numbers.size(); ++slot)
        numbers[slot - 1] = s.EntryNumbers[slot];
    const bool append = s.EntryRow == history::kNextDrawRow;
    // The row's range is checked before it is used as an index below. Row 209 passes, as it stands
    // for the draw to be appended.
    if (!history::IsValidDraw(numbers) || s.EntryRow < 1 || s.EntryRow > history::kNextDrawRow)
        return;
    const int drawNumber = DrawNumberOfRow(s.History, s.EntryRow);
    // Used only before the history is changed, while the row still has its old numbers.
    const history::Draw& held = s.History.TwoYearTable[static_cast<std::size_t>(s.EntryRow)];
    // The same six numbers are no change, the one place that says so: nothing is written (the
    // record store is not asked), and the draw keeps its source and the order it is stored in.
    if (!append && history::SameNumbers(held, numbers)) {
        shell::ExitSecondLevelScreen(*this, platform::Message{});
        return;
    }

    // The simulated fair record is never the user's: nothing of it is saved.
    if (shell::SimulatedRecordInUse()) {
        shell::TellSimulatedRecordRefusal(*this, "No draw can be saved");
        return;
    }
    // Without a store there is no question and no write: the draw changes in memory only. The
    // question is put only when a published draw would get other numbers; declining it leaves the
    // entry on screen.
    if (shell::RecordStore* store = shell::CurrentRecordStore()) {
        if (!append && shell::ShownDrawSource(drawNumber - 1) == history::DrawSource::Published &&
            !ConfirmReplacePublished(*this, drawNumber, s.SelectedDateText, held, numbers))
            return;
        // Writing here before touching the history means that a failed write returns with the
        // record in memory as it was.
        if (const base::Status saved = store->SaveDraw(s.History, drawNumber, numbers); !saved) {
            store->ReportFailure("The draw of " + s.SelectedDateText +
                                 " was not saved, and nothing was changed: " + saved.error());
            return;
        }
    }
    if (append) {
        s.History.AppendDraw(numbers);
        // The date selection shows the saved draw, now the newest: row 208.
        s.EntryRow = history::kRecentSlots;
        // Read after the append, so the count includes the new draw: 1001 draws give index 1000.
        // DrawNumberOfRow agrees, since row 208 now stands for draw 1001, as row 209 did before.
        s.DrawCursor = s.History.TotalDraws - 1;
    } else {
        s.History.ReplaceDraw(s.EntryRow, numbers);
    }
    if (shell::CurrentRecordStore() != nullptr)
        shell::ShowSavedRecordInCaption();
    // Closing comes last, when the history, the row and the caption are all up to date.
    shell::ExitSecondLevelScreen(*this, platform::Message{});
}

namespace {

// The screen in words: the draw being entered, the six slots as they stand and the message.
std::string EntryDescription() {
    const shell::SharedState& s = shell::State();
    std::string slots;
    // Empty slots are named too, so three picks read as "empty, empty, empty, 5, 7, 9".
    for (int slot = 1; slot <= kSlots; ++slot) {
        const int v = s.EntryNumbers[static_cast<std::size_t>(slot)];
        slots += (slot > 1 ? ", " : "") + (v != 0 ? std::to_string(v) : std::string("empty"));
    }
    return "Enter New Data for: " + s.SelectedDateText + ". Numbers: " + slots + ". " +
           (IsIncomplete(s.EntryNumbers) ? "Data is INVALID and CAN'T be Saved."
                                         : "Data is VALID and CAN be Saved.");
}

}  // namespace

void RegisterScreens() {
    shell::RegisterScreenClass<EnterNewData>(shell::screen::EnterNewData);
    shell::RegisterDescription(shell::screen::EnterNewData, EntryDescription);
}

}  // namespace entry
