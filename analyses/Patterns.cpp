#include "analyses/Patterns.h"

#include <array>
#include <string>
#include <string_view>

#include "figures/PatternsFigures.h"
#include "shell/Colors.h"
#include "shell/CommandTable.h"
#include "shell/DrawingHelpers.h"
#include "shell/InternalCommands.h"
#include "shell/KeyboardPicks.h"
#include "shell/ScreenDrawing.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {

using namespace shell::drawing;

constexpr std::array<shell::ButtonSpec, 1> kButtons{
    {{shell::child::Exit, "Exit", 7, 395, 625, 40}}};
constexpr int kNoClick = -1;
constexpr int kBandTop = 24;  // clicks in y 24..352 pick a number's row
constexpr int kBandBottom = 352;
constexpr int kRowHeight = 7;

constexpr int kKeyPickX = 320;  // where a pick by keyboard clicks in the row
constexpr int kMarkLeft = 3;    // the keyboard's mark spans the map, inside the frame
constexpr int kMarkRight = 634;

// The time ticks under the map.
constexpr int kTickTop = 357;
constexpr int kTickBottom = 363;

struct Caption {
    shell::PlacedText placed;
    platform::COLORREF color;
};
constexpr std::array<Caption, 4> kCaptions{{
    {{7, 370, "<-Two Years Back"}, color::Navy},
    {{569, 370, "Present->"}, color::Navy},
    {{270, 370, "Two Year Draws"}, color::Blue},
    {{480, 5, "Indicated Number:"}, color::Maroon},
}};
constexpr platform::Point kIndicatedAt{604, 5};

// Draw row i is the column x = 3i + 5; number b's marks span y = 7b + 18 .. 7b + 23.
constexpr int ColumnX(int row) {
    return 3 * row + 5;
}
constexpr int MarkTop(int number) {
    return 7 * number + 18;
}

// The number whose map row holds y (24..352 give 1..47).
int PatternsNumberAt(int y) {
    return (y - kBandTop) / kRowHeight + 1;
}

void LeftButtonDown(platform::Window&, const platform::Message& msg) {
    if (msg.y < kBandTop || msg.y > kBandBottom)
        return;
    shell::SharedState& s = shell::State();
    s.ClickX = msg.x;
    s.ClickY = msg.y;
    shell::SendInternalCommand(shell::CM_REDRAW_PATTERN_MAP);
}

// The keys on the map (it holds the keyboard): the arrows move the cursor over the rows, a
// pick clicks in the cursor's row.
void KeyDown(platform::Window& self, const platform::Message& msg) {
    auto& screen = static_cast<Patterns&>(self);
    if (msg.control != nullptr)
        return;  // a key on the button: the map does not hold the keyboard
    if (shell::IsPickKey(msg.id)) {
        platform::Message click{platform::WM_LBUTTONDOWN};
        click.x = kKeyPickX;
        click.y = kBandTop + kRowHeight * (screen.KeyNumber - 1) + kRowHeight / 2;
        LeftButtonDown(self, click);
    } else if (const int number = shell::StepAlongLine(screen.KeyNumber, msg.id)) {
        screen.KeyNumber = number;
        screen.InvalidateKeyboardMark();
    }
}

// One pen for all the ticks: each is its own line, so the pen's making changes no pixel.
void DrawTimeTicks(HDC dc) {
    const shell::ScopedPen pen(dc, platform::PS_SOLID, 1, color::Maroon);
    for (int row = 1; row <= history::kRecentSlots; ++row) {
        platform::MoveTo(dc, ColumnX(row), kTickTop);
        platform::LineTo(dc, ColumnX(row), kTickBottom);
    }
}

void DrawCaptions(HDC dc) {
    for (const Caption& caption : kCaptions) {
        platform::SetTextColor(dc, caption.color);
        shell::Write(dc, caption.placed);
    }
}

// The number without leading blanks in three characters: " 7 " or "12 ".
std::string IndicatedText(int number) {
    const std::string digits = std::to_string(number);
    return digits.size() == 1 ? " " + digits + " " : digits + " ";
}

void DrawIndicatedNumber(HDC dc, int number) {
    platform::SetTextColor(dc, color::Yellow);
    shell::Write(dc, kIndicatedAt.x, kIndicatedAt.y, IndicatedText(number), 3);
}

// The marks of one colour (the tested number's or the others'). A mark is a box one pixel
// wide outlined with a 1-pixel pen: Rectangle(x, top, x + 1, top + 6) has no inside and its
// outline is the one column x, top..top + 5, so the column is filled with a brush of the pen's
// colour instead, the same pixels for a fraction of the work.
void DrawMarksOf(HDC dc, const figures::PatternsFigures& f, bool tested) {
    const platform::HBRUSH brush =
        platform::CreateSolidBrush(tested ? color::Yellow : color::Purple);
    for (const figures::PatternMark& mark : f.marks) {
        if (mark.tested == tested)
            platform::FillRect(dc,
                               {ColumnX(mark.row), MarkTop(mark.number), ColumnX(mark.row) + 1,
                                MarkTop(mark.number) + 6},
                               brush);
    }
    platform::DeleteObject(brush);
}

// Every mark in its colour, over what is there: the old number's marks turn purple again. No
// two marks share a pixel (a mark is one column of six rows; columns lie 3 apart, rows 7), so
// drawing them colour by colour gives the pixels of drawing them in the figures' order.
static_assert(ColumnX(2) - ColumnX(1) > 1 && MarkTop(2) - MarkTop(1) > 6);
void DrawMarks(HDC dc, const figures::PatternsFigures& f) {
    DrawMarksOf(dc, f, false);
    DrawMarksOf(dc, f, true);
}

}  // namespace

Patterns::Patterns(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.ClickY = kNoClick;
    s.TimePeriod = 1;
    KeyNumber = s.TestedNumber;
    OpenScreen(shell::screen::Patterns, kButtons);
}

platform::Rect Patterns::KeyboardMark() const {
    const int top = kBandTop + kRowHeight * (KeyNumber - 1);
    return {kMarkLeft, top, kMarkRight, top + kRowHeight};
}

const platform::HandlerTable* Patterns::Handlers() const {
    static const platform::HandlerTable table(
        &shell::SharedCommandTable(),
        {platform::OnMessage(platform::WM_LBUTTONDOWN, LeftButtonDown),
         platform::OnMessage(platform::WM_KEYDOWN, KeyDown)});
    return &table;
}

void Patterns::Paint(HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawClientOutline(dc, color::Violet);
    DrawTimeTicks(dc);
    DrawCaptions(dc);
    DrawMap();
}

void Patterns::RedrawPatternMap() {
    shell::SharedState& s = shell::State();
    // A pending click lies in the band (only those are taken), so the number is 1..47.
    if (s.ClickY >= kBandTop) {
        s.TestedNumber = PatternsNumberAt(s.ClickY);
        KeyNumber = s.TestedNumber;
        s.ClickY = kNoClick;
    }
    DrawMap();
}

void Patterns::DrawMap() {
    const shell::SharedState& s = shell::State();
    HDC dc = GetDC();
    platform::SetBkColor(dc, color::LightGrey);
    DrawIndicatedNumber(dc, s.TestedNumber);
    DrawMarks(dc, figures_.Of(s.History, s.TestedNumber, [&] {
        return figures::PatternsMapFigures(s.History, s.TestedNumber);
    }));
    ReleaseDC(dc);
}

std::string Patterns::Description() {
    const shell::SharedState& s = shell::State();
    const figures::PatternsFigures f = figures::PatternsMapFigures(s.History, s.TestedNumber);
    return "The newest 208 draws, one column per draw and one row per number. Indicated number: " +
           std::to_string(f.tested) + ", marked in yellow in " +
           std::to_string(f.testedRows.size()) + " draws.";
}

}  // namespace analyses
