#include "analyses/TrendGraph.h"

#include <array>
#include <string>
#include <string_view>

#include "figures/TrendFigures.h"
#include "history/DrawCalendar.h"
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
    shell::NumberButtons("Number DN", shell::child::ExitSecondLevel);

// The header: captions in navy, the figures in purple, the tested number in blue.
constexpr std::array<PlacedText, 3> kCaptions{{
    {500, 5, "Tested Number:"},
    {94, 5, "From:"},
    {111, 20, "To:"},
}};
constexpr platform::Point kCountAt{10, 5};
constexpr platform::Point kFromDateAt{140, 5};
constexpr platform::Point kToDateAt{140, 20};
constexpr platform::Point kTestedNumberAt{610, 5};

// The zero line, solid, and nine dotted grid lines 18 pixels apart on each side of it,
// labelled "+ k" above and "- k" below at the right end.
constexpr int kZeroY = figures::kTrendStartY;
constexpr int kZeroLeft = 10;
constexpr int kGridLeft = 8;
constexpr int kLinesRight = 610;
constexpr int kGridLines = 9;
constexpr int kGridPitch = 18;
constexpr int kLabelBaseY = 212;  // the zero label's line; grid labels step from it
constexpr platform::Point kZeroLabelAt{624, kLabelBaseY};
constexpr int kAboveLabelX = 613;
constexpr int kBelowLabelX = 616;

constexpr int kTrendPenWidth = 4;

void DrawHeader(HDC dc, const figures::TrendFigures& trend, const std::string& fromDate,
                int number) {
    platform::SetTextColor(dc, color::Navy);
    for (const PlacedText& t : kCaptions)
        Write(dc, t);

    platform::SetTextColor(dc, color::Purple);
    Write(dc, kCountAt.x, kCountAt.y, trend.countText);
    Write(dc, kFromDateAt.x, kFromDateAt.y, fromDate);
    Write(dc, kToDateAt.x, kToDateAt.y, trend.endDateText);

    platform::SetTextColor(dc, color::Blue);
    Write(dc, kTestedNumberAt.x, kTestedNumberAt.y, shell::RightAligned(number, 2));
}

void DrawZeroLineAndGrid(HDC dc) {
    platform::SetTextColor(dc, color::Blue);
    shell::DrawPenLine(dc, kZeroLeft, kZeroY, kLinesRight, kZeroY, platform::PS_SOLID, 1,
                       color::Blue);
    Write(dc, kZeroLabelAt.x, kZeroLabelAt.y, "0");
    for (int k = 1; k <= kGridLines; ++k) {
        const int below = kZeroY + kGridPitch * k;
        const int above = kZeroY - kGridPitch * k;
        shell::DrawPenLine(dc, kGridLeft, below, kLinesRight, below, platform::PS_DOT, 1,
                           color::Yellow);
        shell::DrawPenLine(dc, kGridLeft, above, kLinesRight, above, platform::PS_DOT, 1,
                           color::Yellow);
        const std::string steps = shell::RightAligned(k, 2);
        Write(dc, kAboveLabelX, kLabelBaseY - kGridPitch * k, "+" + steps);
        Write(dc, kBelowLabelX, kLabelBaseY + kGridPitch * k, "-" + steps);
    }
}

// One pen for the whole line, from the start on the zero line through every point.
void DrawTrendLine(HDC dc, const figures::TrendFigures& trend) {
    const shell::ScopedPen pen(dc, platform::PS_SOLID, kTrendPenWidth, color::Red);
    platform::MoveTo(dc, figures::kTrendStartX, figures::kTrendStartY);
    for (const figures::TrendPoint& p : trend.points)
        platform::LineTo(dc, p.x, p.y);
}

}  // namespace

TrendGraph::TrendGraph(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    OpenScreen(shell::screen::TrendGraph, kButtons);
}

void TrendGraph::Paint(HDC dc, bool, const platform::Rect&) {
    const shell::SharedState& s = shell::State();
    const figures::TrendFigures& trend =
        trend_.Of(s.History, {s.DrawCursor, s.CursorLimit, s.TestedNumber}, [&] {
            return figures::ComputeTrend(s.History.DrawArchive, s.DrawCursor, s.CursorLimit,
                                         s.TestedNumber);
        });

    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawClientBox(dc, color::Red);
    DrawHeader(dc, trend, s.SelectedDateText, s.TestedNumber);
    DrawZeroLineAndGrid(dc);
    DrawTrendLine(dc, trend);
}

std::string TrendGraph::Description() {
    const shell::SharedState& s = shell::State();
    const figures::TrendFigures trend =
        figures::ComputeTrend(s.History.DrawArchive, s.DrawCursor, s.CursorLimit, s.TestedNumber);
    const int drawn = trend.hits;
    return "Tested number: " + std::to_string(s.TestedNumber) +
           ". The trend of its frequency from " +
           history::FormatDrawDate(history::DateOfDraw(s.DrawCursor)) + " to " +
           history::FormatDrawDate(history::DateOfDraw(trend.endIndex)) + " (" +
           std::to_string(trend.endIndex - s.DrawCursor + 1) + " draws): drawn " +
           std::to_string(drawn) + (drawn == 1 ? " time." : " times.");
}

}  // namespace analyses
