#include "analyses/TrendGraph.h"

#include <array>
#include <string>
#include <string_view>

#include "analyses/figures/TrendFigures.h"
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
    {shell::child::ExitSecondLevel, "Exit", 423, 395, 209, 40},
}};

constexpr int kZeroY = figures::kTrendStartY;
constexpr int kGridLines = 9;  // each side of the zero line
constexpr int kGridPitch = 18;
constexpr int kTrendPenWidth = 4;

void Text(HDC dc, int x, int y, std::string_view text) {
    TextOut(dc, x, y, text, static_cast<int>(text.size()));
}

void DrawZeroLineAndGrid(HDC dc) {
    SetTextColor(dc, color::Blue);
    shell::DrawPenLine(dc, 10, kZeroY, 610, kZeroY, PS_SOLID, 1, color::Blue);
    Text(dc, 624, 212, "0");
    for (int k = 1; k <= kGridLines; ++k) {
        const int below = kZeroY + kGridPitch * k;
        const int above = kZeroY - kGridPitch * k;
        shell::DrawPenLine(dc, 8, below, 610, below, PS_DOT, 1, color::Yellow);
        shell::DrawPenLine(dc, 8, above, 610, above, PS_DOT, 1, color::Yellow);
        const std::string steps = shell::RightAligned(k, 2);
        Text(dc, 613, 212 - kGridPitch * k, "+" + steps);
        Text(dc, 616, 212 + kGridPitch * k, "-" + steps);
    }
}

void DrawTrendLine(HDC dc, const figures::TrendFigures& trend) {
    HPEN pen = CreatePen(PS_SOLID, kTrendPenWidth, color::Red);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveTo(dc, figures::kTrendStartX, figures::kTrendStartY);
    for (const figures::TrendPoint& p : trend.points)
        LineTo(dc, p.x, p.y);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

}  // namespace

TrendGraph::TrendGraph(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    OpenScreen(shell::screen::TrendGraph, kButtons);
}

void TrendGraph::Paint(HDC dc, bool, const Rect&) {
    DrawGraph(dc);
}

void TrendGraph::DrawGraph(HDC dc) {
    const shell::SharedState& s = shell::State();
    const figures::TrendFigures trend =
        figures::ComputeTrend(s.History.DrawArchive, s.DrawCursor, s.CursorLimit, s.TestedNumber);

    SetBkColor(dc, color::LightGrey);
    shell::DrawFilledBox(dc, 1, 1, 637, 439, 3, color::Red);

    SetTextColor(dc, color::Navy);
    Text(dc, 500, 5, "Tested Number:");
    Text(dc, 94, 5, "From:");
    Text(dc, 111, 20, "To:");

    SetTextColor(dc, color::Purple);
    Text(dc, 10, 5, trend.countText);
    Text(dc, 140, 5, s.SelectedDateText);
    Text(dc, 140, 20, trend.endDateText);

    SetTextColor(dc, color::Blue);
    Text(dc, 610, 5, shell::RightAligned(s.TestedNumber, 2));

    DrawZeroLineAndGrid(dc);
    DrawTrendLine(dc, trend);
}

}  // namespace analyses
