#include "shell/DateSelectionScreen.h"

#include <array>
#include <string>

#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "history/NumbersText.h"
#include "history/WrittenDates.h"
#include "shell/Colors.h"
#include "shell/CommandTable.h"
#include "shell/DrawChoice.h"
#include "shell/DrawingHelpers.h"
#include "shell/RecordStore.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"
#include "shell/TextFormat.h"

namespace shell {

namespace {

using namespace platform;

// The two archive selections differ only in the caption of the button that opens their chart.
constexpr std::array<ButtonSpec, 8> ArchiveButtons(const char* openCaption) {
    return {{
        {child::OpenSecondLevel, openCaption, 318, 310, 310, 60},
        {child::Exit, "Exit", 318, 370, 310, 60},
        {child::OneDrawBack, "1 Draw Back", 10, 310, 150, 40},
        {child::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
        {child::FirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
        {child::OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
        {child::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
        {child::LastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
    }};
}
constexpr auto kFrequencyChartButtons = ArchiveButtons("View Chart");
constexpr auto kTrendGraphButtons = ArchiveButtons("View Graph");

constexpr std::array<ButtonSpec, 7> kEntryButtons{{
    {child::OpenSecondLevel, "Enter/Change Data", 318, 310, 310, 60},
    {child::Exit, "Exit", 318, 370, 310, 60},
    {child::OneDrawBack, "1 Draw Back", 10, 310, 150, 40},
    {child::EightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    {child::OneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {child::EightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {child::LastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40},
}};

// The part of the right panel that shows the chosen draw: the heading, the date line and
// the six number boxes.
constexpr Rect kDatePanel{316, 50, 630, 200};

struct Prompt {
    const char* text;
    int x;
};

// The prompt by ScreenState; the paint also runs while the second-level screen is in front.
Prompt PromptFor(int state) {
    switch (state) {
        case screen::FrequencyChartSelectDate:
        case screen::FrequencyChart:
            return {"Select End-Date for the Chart using Calendar", 330};
        case screen::EnterDataSelectDate:
        case screen::EnterNewData:
            return {"Please use Calendar to Select the Date", 350};
        default:
            return {"Select Start-Date for the Graph using Calendar", 324};
    }
}

// The calendar's grid: seven columns 40 wide from x 20, six week rows 36 high under the
// weekday heads, from y 86.
constexpr int kGridLeft = 20;
constexpr int kColumnWidth = 40;
constexpr int kWeekTop = 86;
constexpr int kRowHeight = 36;
constexpr int kWeeks = 6;

void ClickOnCalendar(Window&, const Message& msg) {
    if (!IsDateSelectionState(State().ScreenState))
        return;
    const int drawIndex = CalendarDrawAt(msg.x, msg.y, State().DrawCursor);
    const ChoosableDraws draws = ChoosableDrawsNow();
    if (drawIndex >= draws.first && drawIndex <= draws.last)
        ChooseDraw(drawIndex);
}

// Adds one blank on each side while the text is shorter than `length`.
std::string Centred(std::string text, std::size_t length) {
    while (text.size() < length)
        text = " " + text + " ";
    return text;
}

}  // namespace

DateSelectionScreen::DateSelectionScreen(Window* parent, std::string caption, int state)
    : AnalyzerWindow(parent, caption), caption_(std::move(caption)) {
    SharedState& s = State();
    if (state == screen::EnterDataSelectDate) {
        OpenScreen(state, kEntryButtons);
        s.EntryRow = history::kRecentSlots;  // the newest draw held
        s.DrawCursor = s.History.TotalDraws - 1;
    } else {
        OpenScreen(state, state == screen::FrequencyChartSelectDate
                              ? std::span(kFrequencyChartButtons)
                              : std::span(kTrendGraphButtons));
        // The selectable draws follow the draws held (625 with the built-in record).
        s.CursorLimit = s.History.TotalDraws;
        s.DrawCursor = state == screen::FrequencyChartSelectDate ? s.CursorLimit - 1 : 0;
    }
}

const HandlerTable* DateSelectionScreen::Handlers() const {
    static const HandlerTable table(&SharedCommandTable(),
                                    {OnMessage(WM_LBUTTONDOWN, ClickOnCalendar)});
    return &table;
}

int CalendarDrawAt(int x, int y, int chosenDrawIndex) {
    if (x < kGridLeft || x >= kGridLeft + 7 * kColumnWidth || y < kWeekTop ||
        y >= kWeekTop + kWeeks * kRowHeight)
        return -1;
    const int k = (x - kGridLeft) / kColumnWidth;
    const int w = (y - kWeekTop) / kRowHeight + 1;
    const history::DrawDate shown = history::DateOfDraw(chosenDrawIndex);
    // The day in the cell, as the month grid numbers it.
    const int day = 7 * w + k - history::FirstWeekdayOfMonth(shown.month, shown.year) - 5;
    if (day < 1 || day > history::DaysInMonth(shown.month, shown.year))
        return -1;
    const base::Result<int> drawIndex =
        history::DrawIndexOfWrittenDate(history::IsoDate({"", day, shown.month, shown.year}));
    return drawIndex ? *drawIndex : -1;
}

void DateSelectionScreen::Paint(HDC dc, bool, const Rect&) {
    SetBkColor(dc, color::LightGrey);
    DrawFrame(dc, 1, 1, 636, 438, 3, color::Red);
    DrawFrame(dc, 5, 5, 313, 434, 3, color::Magenta);
    DrawFrame(dc, 313, 5, 632, 434, 3, color::Magenta);
    SetTextColor(dc, color::Navy);
    Write(dc, 345, 60, "Ohio 'Super Lotto' Numbers Drawn on:");
    const Prompt prompt = PromptFor(State().ScreenState);
    Write(dc, prompt.x, 276, prompt.text);
    for (int i = -1; i <= 7; ++i) {
        if (i >= 0) {
            const bool outer = i == 0 || i == 7;
            DrawPenLine(dc, 20 + 40 * i, outer ? 14 : 50, 20 + 40 * i, outer ? 301 : 300, PS_SOLID,
                        2, color::Blue);
        }
        if (i >= 1 && i <= 6) {
            DrawFrame(dc, 288 + 48 * i, 158, 323 + 48 * i, 194, 3, color::Magenta);
        }
        DrawPenLine(dc, 21, 50 + 36 * i, 300, 50 + 36 * i, PS_SOLID, 2, color::Blue);
    }
    SetTextColor(dc, color::Yellow);
    for (int i = 0; i < 7; ++i) {
        Write(dc, 27 + 40 * i, 60, history::WeekdayNames[static_cast<std::size_t>(i)], 3);
    }
    RedrawDatePanel();
}

void DateSelectionScreen::RedrawDatePanel() {
    SharedState& s = State();
    HDC dc = GetDC();
    SetBkColor(dc, color::LightGrey);

    const history::DrawDate date = history::DateOfDraw(s.DrawCursor);
    const std::string dateText = history::FormatDrawDate(date);
    s.SelectedDateText = dateText;
    s.SelectedDrawCountText = history::FormatDrawCount(dateText, s.DrawCursor + 1);

    // The date line is at least 50 characters, so its blanks wipe out a longer old date.
    SetTextColor(dc, color::Yellow);
    Write(dc, 320, 96, Centred(dateText, 50));

    SetTextColor(dc, color::Black);
    const int firstWeekday = history::FirstWeekdayOfMonth(date.month, date.year);
    const std::string monthName(history::MonthNames[static_cast<std::size_t>(date.month)]);
    Write(dc, 82, 24, Centred(monthName + "  " + std::to_string(date.year), 30));

    const std::string chosenDay = RightAligned(date.day, 2);
    const int monthLength = history::DaysInMonth(date.month, date.year);
    for (int w = 1; w <= 6; ++w) {
        for (int k = 0; k <= 6; ++k) {
            const int n = 7 * w + k - firstWeekday - 5;
            std::string cell = n >= 1 && n <= monthLength ? RightAligned(n, 2) : "  ";
            DrawFrame(dc, 25 + 40 * k, 55 + 36 * w, 54 + 40 * k, 80 + 36 * w, 3,
                      cell == chosenDay ? color::Red : color::LightGrey);
            if (cell == "  ")
                cell = "   ";
            Write(dc, 28 + 40 * k, 60 + 36 * w, " " + cell + " ");
        }
    }

    SetTextColor(dc, color::Blue);
    const bool entry =
        s.ScreenState == screen::EnterDataSelectDate || s.ScreenState == screen::EnterNewData;
    const history::Draw& numbers =
        entry ? s.History.TwoYearTable[static_cast<std::size_t>(s.EntryRow)]
              : s.History.DrawArchive[static_cast<std::size_t>(s.DrawCursor)];
    for (int i = 1; i <= 6; ++i) {
        Write(dc, 294 + 48 * i, 168,
              " " + RightAligned(numbers[static_cast<std::size_t>(i - 1)], 2) + " ");
    }
    ReleaseDC(dc);

    // Told apart without a pixel of the panel changing: the caption names a reconstructed
    // draw (the draw after the last, on the data-entry selection, has no source).
    SetCaption(ShownDrawSource(s.DrawCursor) == history::DrawSource::Reconstructed
                   ? caption_ + kReconstructedDrawMark
                   : caption_);
}

std::string ToolTipOfDraw(int drawIndex) {
    const SharedState& s = State();
    const std::string date = history::FormatDrawDate(history::DateOfDraw(drawIndex));
    const std::string draw = "Draw " + std::to_string(drawIndex + 1) + ", " + date + ": ";
    if (drawIndex >= s.History.TotalDraws)
        return draw + "the next draw, not yet held";
    switch (ShownDrawSource(drawIndex)) {
        case history::DrawSource::Published:
            return draw + "published, the official record";
        case history::DrawSource::Reconstructed:
            return draw + "reconstructed, not the official record";
        case history::DrawSource::Entered:
            return draw + "entered on the data-entry grid";
        case history::DrawSource::Imported:
            return draw + "imported from a results file";
        case history::DrawSource::Unknown:
            break;
    }
    return draw + "from the record file, which does not say its source";
}

std::string DateSelectionScreen::ToolTipAt(int x, int y) const {
    return kDatePanel.Contains(x, y) ? ToolTipOfDraw(State().DrawCursor) : std::string();
}

std::string DateSelectionDescription() {
    const SharedState& s = State();
    const int index = s.DrawCursor;
    std::string text = "Selected draw: " + history::FormatDrawDate(history::DateOfDraw(index)) +
                       ", draw " + std::to_string(index + 1) + " of " +
                       std::to_string(s.History.TotalDraws);
    if (index >= 0 && index < static_cast<int>(s.History.DrawArchive.size())) {
        text += "; numbers drawn: " +
                history::NumbersText(s.History.DrawArchive[static_cast<std::size_t>(index)]) + ".";
    } else {
        text += "; not drawn yet.";
    }
    return text;
}

void RegisterDateSelectionScreens() {
    for (int state : {screen::FrequencyChartSelectDate, screen::EnterDataSelectDate,
                      screen::ArchivesSelectDate}) {
        RegisterScreen(state, [state](Window* parent, std::string caption) -> AnalyzerWindow* {
            return new DateSelectionScreen(parent, std::move(caption), state);
        });
        RegisterDescription(state, DateSelectionDescription);
    }
}

}  // namespace shell
