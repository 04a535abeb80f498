#include "analyses/SkippingHabitTable.h"

#include <array>
#include <string>
#include <string_view>

#include "analyses/figures/SkipFigures.h"
#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"
#include "shell/TextFormat.h"

namespace analyses {

namespace {

using namespace platform;
namespace color = shell::color;

constexpr std::array<shell::ButtonSpec, 3> kButtons{{
    {shell::child::NumberDown, "Number DN", 7, 395, 208, 40},
    {shell::child::NumberUp, "Number UP", 215, 395, 208, 40},
    {shell::child::Exit, "Exit", 423, 395, 209, 40},
}};

constexpr int kTableSide = 10;  // rows of tens, columns of units
constexpr int kAllDrawsPeriod = 6;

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

void Text(HDC dc, int x, int y, std::string_view text) {
    TextOut(dc, x, y, text, static_cast<int>(text.size()));
}

}  // namespace

SkippingHabitTable::SkippingHabitTable(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::SkippingHabitTable, kButtons);
}

void SkippingHabitTable::Paint(HDC dc, bool, const Rect&) {
    DrawGrid(dc);
    RedrawSkipTable();
}

void SkippingHabitTable::RedrawSkipTable() {
    HDC dc = GetDC();
    DrawTable(dc);
    ReleaseDC(dc);
}

void SkippingHabitTable::DrawGrid(HDC dc) {
    SetBkColor(dc, color::LightGrey);
    shell::DrawFrame(dc, 1, 1, 636, 438, 3, color::Red);

    SetTextColor(dc, color::Black);
    for (int i = 0; i < kTableSide; ++i) {
        Text(dc, 156 + 40 * i, 40, std::to_string(i));
        if (i == 0)
            continue;  // row 0 has no header
        Text(dc, 111, 70 + 30 * i, std::to_string(10 * i));
        shell::DrawPenLine(dc, 102, 63 + 30 * i, 536, 63 + 30 * i, PS_SOLID, 2, color::Blue);
        shell::DrawPenLine(dc, 139 + 40 * i, 36, 139 + 40 * i, 360, PS_SOLID, 2, color::Blue);
    }
    for (const Segment& b : kHeavyBorders)
        shell::DrawPenLine(dc, b.x1, b.y1, b.x2, b.y2, PS_SOLID, 5, color::Red);

    SetTextColor(dc, color::Navy);
    Text(dc, 500, 7, "Tested Number:");
}

void SkippingHabitTable::DrawTable(HDC dc) {
    const shell::SharedState& s = shell::State();
    const int total = s.History.TotalDraws;
    SetBkColor(dc, color::LightGrey);
    const figures::SkipHistogram histogram = figures::CountSkips(
        s.History.DrawArchive, s.TestedNumber, figures::SkipWindowLength(s.TimePeriod, total));

    SetTextColor(dc, color::Yellow);
    Text(dc, 610, 7, shell::RightAligned(s.TestedNumber, 2) + "  ");

    SetTextColor(dc, color::Purple);
    for (int r = 0; r < kTableSide; ++r) {
        for (int j = 0; j < kTableSide; ++j) {
            const int x = 147 + 40 * j;
            shell::DrawFilledBox(dc, x, 73 + 30 * r, 172 + 40 * j, 83 + 30 * r, 1,
                                 color::LightGrey);
            const int count = histogram[static_cast<std::size_t>(kTableSide * r + j)];
            if (count > 0)  // a count of four digits or more shows its first three
                TextOut(dc, x, 70 + 30 * r, shell::RightAligned(count, 3), 3);
        }
    }

    SetTextColor(dc, color::Blue);
    Text(dc, 200, 7, "          ");  // wipes the draw count of the all-draws period
    Text(dc, 240, 7, figures::SkipPeriodLabel(s.TimePeriod));
    if (s.TimePeriod == kAllDrawsPeriod) {
        SetTextColor(dc, color::Yellow);
        Text(dc, 200, 7, std::to_string(total));
    }
}

}  // namespace analyses
