#include "analyses/SkippingHabitTable.h"

#include <array>
#include <string>
#include <string_view>

#include "figures/SkipFigures.h"
#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenDrawing.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"
#include "shell/TextFormat.h"

namespace analyses {

namespace {

using namespace shell::drawing;

constexpr std::array<shell::ButtonSpec, 3> kButtons =
    shell::NumberButtons("Number DN", shell::child::Exit);

// The table: row r (0..9) holds the gaps 10r .. 10r + 9, column j (0..9) the units. Columns
// are 40 pixels apart, rows 30.
constexpr int kTableSide = 10;
constexpr int kColumnPitch = 40;
constexpr int kRowPitch = 30;

// The headers: column j's digit at x 156 + 40j; row r's tens (none for row 0) at y 70 + 30r,
// the line of its counts.
constexpr int kFirstColumnHeaderX = 156;
constexpr int kColumnHeaderY = 40;
constexpr int kRowHeaderX = 111;
constexpr int kFirstRowY = 70;

// The thin rules between the rows and between the columns, after row and column 1..9.
constexpr int kFirstRowRuleY = 63;
constexpr int kRowRuleLeft = 102;
constexpr int kRowRuleRight = 536;
constexpr int kFirstColumnRuleX = 139;
constexpr int kColumnRuleTop = 36;
constexpr int kColumnRuleBottom = 360;
constexpr int kRulePenWidth = 2;

struct Segment {
    int x1, y1, x2, y2;
};
// The heavy red borders: around the table, under the header row, right of the header column.
constexpr std::array<Segment, 6> kHeavyBorders{{
    {98, 32, 539, 32},
    {98, 62, 539, 62},
    {98, 363, 539, 363},
    {98, 35, 98, 363},
    {138, 35, 138, 363},
    {539, 35, 539, 363},
}};
constexpr int kBorderPenWidth = 5;

// A count's cell in row r, column j: the box (147 + 40j, 73 + 30r)..(172 + 40j, 83 + 30r)
// wiped, then the count, if any, in three characters from x 147 + 40j on the row's line.
constexpr int kFirstCellX = 147;
constexpr int kCellWidth = 25;
constexpr int kFirstCellTop = 73;
constexpr int kCellHeight = 10;
constexpr int kCellPenWidth = 1;
constexpr int kCountWidth = 3;  // a count of four digits or more shows its first three

// The line above the table.
constexpr PlacedText kTestedNumberCaption{500, 7, "Tested Number:"};
constexpr platform::Point kTestedNumberAt{610, 7};
constexpr std::string_view kTestedNumberTail = "  ";
constexpr platform::Point kDrawCountAt{200, 7};            // only for the all-draws period
constexpr std::string_view kDrawCountWipe = "          ";  // as wide as the longest count
constexpr platform::Point kPeriodLabelAt{240, 7};
constexpr int kAllDrawsPeriod = 6;

int ColumnX(int first, int column) {
    return first + kColumnPitch * column;
}
int RowY(int first, int row) {
    return first + kRowPitch * row;
}

// The fixed picture: the frame, the headers, the rules, the heavy borders and the caption.

void DrawHeaders(HDC dc) {
    platform::SetTextColor(dc, color::Black);
    for (int i = 0; i < kTableSide; ++i)
        Write(dc, ColumnX(kFirstColumnHeaderX, i), kColumnHeaderY, std::to_string(i));
    for (int r = 1; r < kTableSide; ++r)
        Write(dc, kRowHeaderX, RowY(kFirstRowY, r), std::to_string(kTableSide * r));
}

void DrawRules(HDC dc) {
    for (int i = 1; i < kTableSide; ++i) {
        const int y = RowY(kFirstRowRuleY, i);
        const int x = ColumnX(kFirstColumnRuleX, i);
        shell::DrawPenLine(dc, kRowRuleLeft, y, kRowRuleRight, y, platform::PS_SOLID, kRulePenWidth,
                           color::Blue);
        shell::DrawPenLine(dc, x, kColumnRuleTop, x, kColumnRuleBottom, platform::PS_SOLID,
                           kRulePenWidth, color::Blue);
    }
}

void DrawHeavyBorders(HDC dc) {
    for (const Segment& b : kHeavyBorders)
        shell::DrawPenLine(dc, b.x1, b.y1, b.x2, b.y2, platform::PS_SOLID, kBorderPenWidth,
                           color::Red);
}

void DrawCaption(HDC dc) {
    platform::SetTextColor(dc, color::Navy);
    Write(dc, kTestedNumberCaption);
}

// The parts the table redraw rewrites: the tested number, the counts and the period.

void DrawTestedNumber(HDC dc, int number) {
    platform::SetTextColor(dc, color::Yellow);
    Write(dc, kTestedNumberAt.x, kTestedNumberAt.y,
          shell::RightAligned(number, 2) + std::string(kTestedNumberTail));
}

void DrawCounts(HDC dc, const figures::SkipHistogram& histogram) {
    platform::SetTextColor(dc, color::Purple);
    for (int r = 0; r < kTableSide; ++r) {
        for (int j = 0; j < kTableSide; ++j) {
            const int x = ColumnX(kFirstCellX, j);
            const int top = RowY(kFirstCellTop, r);
            shell::DrawFilledBox(dc, x, top, x + kCellWidth, top + kCellHeight, kCellPenWidth,
                                 color::LightGrey);
            const int count = histogram[static_cast<std::size_t>(kTableSide * r + j)];
            if (count > 0)
                Write(dc, x, RowY(kFirstRowY, r), shell::RightAligned(count, kCountWidth),
                      kCountWidth);
        }
    }
}

void DrawPeriod(HDC dc, int period, int totalDraws) {
    platform::SetTextColor(dc, color::Blue);
    Write(dc, kDrawCountAt.x, kDrawCountAt.y, kDrawCountWipe);
    Write(dc, kPeriodLabelAt.x, kPeriodLabelAt.y, figures::SkipPeriodLabel(period));
    if (period == kAllDrawsPeriod) {
        platform::SetTextColor(dc, color::Yellow);
        Write(dc, kDrawCountAt.x, kDrawCountAt.y, std::to_string(totalDraws));
    }
}

}  // namespace

SkippingHabitTable::SkippingHabitTable(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::SkippingHabitTable, kButtons);
}

void SkippingHabitTable::Paint(HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawClientOutline(dc, color::Red);
    DrawHeaders(dc);
    DrawRules(dc);
    DrawHeavyBorders(dc);
    DrawCaption(dc);
    RedrawSkipTable();
}

void SkippingHabitTable::RedrawSkipTable() {
    const shell::SharedState& s = shell::State();
    const int total = s.History.TotalDraws;
    const figures::SkipHistogram& histogram =
        histogram_.Of(s.History, {s.TestedNumber, s.TimePeriod}, [&] {
            return figures::CountSkips(s.History.DrawArchive, s.TestedNumber,
                                       figures::SkipWindowLength(s.TimePeriod, total));
        });

    HDC dc = GetDC();
    platform::SetBkColor(dc, color::LightGrey);
    DrawTestedNumber(dc, s.TestedNumber);
    DrawCounts(dc, histogram);
    DrawPeriod(dc, s.TimePeriod, total);
    ReleaseDC(dc);
}

std::string SkippingHabitTable::Description() {
    const shell::SharedState& s = shell::State();
    const figures::SkipHistogram gaps =
        figures::CountSkips(s.History.DrawArchive, s.TestedNumber,
                            figures::SkipWindowLength(s.TimePeriod, s.History.TotalDraws));
    int counted = 0;
    int commonest = 0;
    for (int g = 0; g < figures::kSkipCells; ++g) {
        counted += gaps[static_cast<std::size_t>(g)];
        if (gaps[static_cast<std::size_t>(g)] > gaps[static_cast<std::size_t>(commonest)])
            commonest = g;
    }
    std::string period(figures::SkipPeriodLabel(s.TimePeriod));
    period.erase(0, period.find_first_not_of(' '));
    period.erase(period.find_last_not_of(' ') + 1);
    return "Tested number: " + std::to_string(s.TestedNumber) + ", " + period +
           ": the draws between its appearances. Gaps counted: " + std::to_string(counted) +
           (counted > 0 ? ". Commonest gap: " + std::to_string(commonest) + " draws, " +
                              std::to_string(gaps[static_cast<std::size_t>(commonest)]) + " times."
                        : ".");
}

}  // namespace analyses
