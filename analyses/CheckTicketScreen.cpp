#include "analyses/CheckTicketScreen.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "analyses/TicketGrid.h"
#include "platform/SystemFont.h"
#include "shell/Colors.h"
#include "shell/CommandTable.h"
#include "shell/DrawingHelpers.h"
#include "shell/KeyboardPicks.h"
#include "shell/ScreenDrawing.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {

using namespace shell::drawing;
using figures::TicketFigures;
using figures::TicketShapeRow;
using figures::TicketTierRow;

constexpr std::array<shell::ButtonSpec, 2> kButtons{{
    {shell::child::ClearTicket, "Clear Ticket", 288, 338, 344, 48},
    {shell::child::Exit, "Exit", 288, 388, 344, 48},
}};

constexpr platform::Rect kClient{0, 0, 638, 440};
constexpr int kDividerX = 283;  // between the grid's panel and the figures'
constexpr int kLineStep = 17;   // from one line of text to the next

// The grid's panel.
constexpr PlacedText kPickHeading{14, 8, "Pick Six Numbers:"};
constexpr platform::Point kTicketLineAt{14, 266};
constexpr platform::Point kBacktestAt{14, 290};
constexpr int kBacktestWidth = 264;
constexpr int kBacktestLines = 8;

// The figures' panel: the shapes, then the tiers, each under its headings; texts in a column
// that ends at `right` are right-aligned there.
struct Column {
    int x;  // a left-aligned column's left, a right-aligned one's right
    bool right;
};
constexpr int kShapesTop = 8;
constexpr std::array<Column, 3> kShapeColumns{{{292, false}, {500, true}, {626, true}}};
constexpr std::array<std::string_view, 3> kShapeHeadings{"Shape", "Value", "Share"};
constexpr int kTiersTop = 220;
constexpr std::array<Column, 4> kTierColumns{
    {{292, false}, {364, false}, {500, true}, {626, true}}};
constexpr std::array<std::string_view, 4> kTierHeadings{"Match", "Odds", "Draws", "Reconstructed"};
constexpr PlacedText kSameChance{292, 312, "Every ticket's chance: 1 in 10,737,573"};

void WriteIn(HDC dc, const Column& column, int y, std::string_view text) {
    const int x = column.right ? column.x - platform::SystemFont::TextWidth(text) : column.x;
    Write(dc, x, y, text);
}

template <std::size_t N>
void WriteRow(HDC dc, const std::array<Column, N>& columns, int y,
              const std::array<std::string_view, N>& texts) {
    for (std::size_t c = 0; c < N; ++c) {
        WriteIn(dc, columns[c], y, texts[c]);
    }
}

// `text` broken at blanks into lines no wider than `width` pixels, "p = 0.19" and
// "p < 0.001" kept whole.
std::vector<std::string> WrappedLines(std::string text, int width) {
    static constexpr char kJoin = '\x01';  // a blank no line breaks at
    for (const std::string_view sign : {" = ", " < "}) {
        for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at)) {
            text[at] = text[at + 2] = kJoin;
        }
    }
    const auto shown = [](std::string line) {
        std::replace(line.begin(), line.end(), kJoin, ' ');
        return line;
    };
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        const std::string joined = line.empty() ? word : line + " " + word;
        if (!line.empty() && platform::SystemFont::TextWidth(shown(joined)) > width) {
            lines.push_back(shown(line));
            line = word;
        } else {
            line = joined;
        }
        at = end + 1;
    }
    if (!line.empty()) {
        lines.push_back(shown(line));
    }
    return lines;
}

void Frame(HDC dc, const platform::Rect& corners, int width, platform::COLORREF colour) {
    shell::DrawFrame(dc, corners.left, corners.top, corners.right, corners.bottom, width, colour);
}

void DrawGrid(HDC dc, const std::vector<int>& ticket) {
    platform::SetTextColor(dc, color::Navy);
    for (int a = 1; a <= history::kHighestNumber; ++a) {
        Frame(dc, CellFrame(a), 2, color::Navy);
        const platform::Point label = LabelAt(a);
        Write(dc, label.x, label.y, std::to_string(a));
    }
    for (const int a : ticket) {
        Frame(dc, PickFrame(a), 3, color::Red);
    }
}

void DrawShapes(HDC dc, const TicketFigures& f) {
    platform::SetTextColor(dc, color::Maroon);
    WriteRow(dc, kShapeColumns, kShapesTop, kShapeHeadings);
    platform::SetTextColor(dc, color::Navy);
    int y = kShapesTop + kLineStep + 2;
    for (const TicketShapeRow& row : f.shapes) {
        WriteRow(dc, kShapeColumns, y,
                 {row.name, f.complete ? row.value : "-", f.complete ? row.share : "-"});
        y += kLineStep;
    }
}

void DrawTiers(HDC dc, const TicketFigures& f) {
    platform::SetTextColor(dc, color::Maroon);
    WriteRow(dc, kTierColumns, kTiersTop, kTierHeadings);
    platform::SetTextColor(dc, color::Navy);
    int y = kTiersTop + kLineStep + 2;
    for (const TicketTierRow& tier : f.tiers) {
        const std::string matched = std::to_string(tier.matched) + " of 6";
        WriteRow(dc, kTierColumns, y,
                 {matched, tier.odds, f.complete ? tier.draws : "-",
                  f.complete ? tier.reconstructed : "-"});
        y += kLineStep;
    }
    platform::SetTextColor(dc, color::Maroon);
    Write(dc, kSameChance);
}

void DrawTicketAndPlay(HDC dc, const TicketFigures& f) {
    platform::SetTextColor(dc, color::Blue);
    Write(dc, kTicketLineAt.x, kTicketLineAt.y, f.ticketLine);
    platform::SetTextColor(dc, color::Navy);
    const std::vector<std::string> lines = WrappedLines(f.backtest, kBacktestWidth);
    for (std::size_t i = 0; i < lines.size() && i < kBacktestLines; ++i) {
        Write(dc, kBacktestAt.x, kBacktestAt.y + static_cast<int>(i) * kLineStep, lines[i]);
    }
}

CheckTicketScreen& Screen(platform::Window& self) {
    return static_cast<CheckTicketScreen&>(self);
}

void LeftButtonDown(platform::Window& self, const platform::Message& msg) {
    if (const int number = TicketNumberAt(msg.x, msg.y)) {
        Screen(self).KeyNumber = number;
        Screen(self).Pick(number);
    }
}

// The keys on the grid (it holds the keyboard): the arrows move the cursor over the cells as
// on the data-entry grid, a pick picks the cursor's number.
void KeyDown(platform::Window& self, const platform::Message& msg) {
    CheckTicketScreen& screen = Screen(self);
    if (msg.control != nullptr)
        return;  // a key on a button: the grid does not hold the keyboard
    if (shell::IsPickKey(msg.id)) {
        screen.Pick(screen.KeyNumber);
    } else if (const int number = shell::StepOnGrid(screen.KeyNumber, msg.id)) {
        screen.KeyNumber = number;
        screen.InvalidateKeyboardMark();
    }
}

}  // namespace

CheckTicketScreen::CheckTicketScreen(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    OpenScreen(shell::screen::CheckTicket, kButtons);
}

const platform::HandlerTable* CheckTicketScreen::Handlers() const {
    static const platform::HandlerTable table(
        &shell::SharedCommandTable(),
        {platform::OnChild(
             shell::child::ClearTicket,
             [](platform::Window& self, const platform::Message&) { Screen(self).ClearTicket(); }),
         platform::OnMessage(platform::WM_LBUTTONDOWN, LeftButtonDown),
         platform::OnMessage(platform::WM_KEYDOWN, KeyDown)});
    return &table;
}

platform::Rect CheckTicketScreen::KeyboardMark() const {
    return CellMark(KeyNumber);
}

const figures::TicketFigures& CheckTicketScreen::Figures() {
    const shell::SharedState& s = shell::State();
    return figures_.Of(s.History, s.Ticket, [] { return CurrentTicketFigures(); });
}

void CheckTicketScreen::Repaint() {
    InvalidateRect(nullptr, false);
}

void CheckTicketScreen::Pick(int number) {
    std::vector<int>& ticket = shell::State().Ticket;
    if (const auto held = std::find(ticket.begin(), ticket.end(), number); held != ticket.end()) {
        ticket.erase(held);
    } else if (static_cast<int>(ticket.size()) < figures::kTicketSize &&
               history::IsGameNumber(number)) {
        ticket.insert(std::upper_bound(ticket.begin(), ticket.end(), number), number);
    } else {
        return;
    }
    Repaint();
}

void CheckTicketScreen::ClearTicket() {
    shell::State().Ticket.clear();
    Repaint();
}

void CheckTicketScreen::Paint(HDC dc, bool, const platform::Rect&) {
    const TicketFigures& f = Figures();

    const platform::HBRUSH grey = platform::CreateSolidBrush(color::LightGrey);
    platform::FillRect(dc, kClient, grey);
    platform::DeleteObject(grey);
    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawClientOutline(dc, color::Blue);
    shell::DrawPenLine(dc, kDividerX, shell::kClientOutline.top, kDividerX,
                       shell::kClientOutline.bottom, platform::PS_SOLID, shell::kClientFrameWidth,
                       color::Blue);

    platform::SetTextColor(dc, color::Maroon);
    Write(dc, kPickHeading);
    DrawGrid(dc, f.ticket);
    DrawTicketAndPlay(dc, f);
    DrawShapes(dc, f);
    DrawTiers(dc, f);
}

namespace {

TicketFiguresSource& Source() {
    static TicketFiguresSource source;
    return source;
}

}  // namespace

void SetTicketFiguresSource(TicketFiguresSource source) {
    Source() = std::move(source);
}

TicketFigures CurrentTicketFigures() {
    const std::vector<int>& ticket = shell::State().Ticket;
    if (Source())
        return Source()(ticket);
    TicketFigures f;
    f.ticket = ticket;
    return f;
}

void RegisterTicketScreen() {
    shell::RegisterScreenClass<CheckTicketScreen>(shell::screen::CheckTicket);
    shell::RegisterDescription(shell::screen::CheckTicket,
                               [] { return CurrentTicketFigures().description; });
}

}  // namespace analyses
