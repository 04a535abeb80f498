#include "analyses/FrequencyChart.h"

#include <array>
#include <string_view>

#include "analyses/CountsText.h"
#include "analyses/NumberChart.h"
#include "figures/FrequencyChartFigures.h"
#include "history/DrawCalendar.h"
#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenDrawing.h"
#include "shell/ScreenFrame.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {

using namespace shell::drawing;

constexpr std::array<shell::ButtonSpec, 1> kButtons{{
    {shell::child::ExitSecondLevel, "Exit", 383, 396, 250, 40},
}};

constexpr std::array<PlacedText, 3> kCaptions{{
    {50, 5, "Number of Times Numbers Drawn"},
    {5, 395, "From:"},
    {22, 415, "To:"},
}};
constexpr PlacedText kFirstDrawDate{51, 395, "Saturday January 12, 1991"};
constexpr platform::Point kEndDrawAt{51, 415};
constexpr ValueScaleStyle kScale{.labelX = 3,
                                 .labelWidth = 4,
                                 .longTickX = 35,
                                 .shortTickX = 37,
                                 .tickEndX = 39,
                                 .baseLabelY = 355};
constexpr NumberBarStyle kBars{.bar = color::Purple, .guideStartX = 41, .guideRowOffset = 0};

void DrawFromTo(HDC dc, const std::string& endDrawText) {
    platform::SetTextColor(dc, color::Navy);
    for (const PlacedText& t : kCaptions)
        Write(dc, t);
    platform::SetTextColor(dc, color::Blue);
    Write(dc, kFirstDrawDate);
    Write(dc, kEndDrawAt.x, kEndDrawAt.y, endDrawText);
}

}  // namespace

std::string FrequencyChart::Description() {
    const shell::SharedState& s = shell::State();
    const figures::FrequencyChartFigures f =
        figures::ArchiveFrequencyFigures(s.History, s.DrawCursor);
    return "How often each number was drawn from Saturday January 12, 1991 to " +
           history::FormatDrawDate(history::DateOfDraw(f.endIndex)) + " (" +
           std::to_string(f.endIndex + 1) + " draws). " + CountsText(f.counts, f.highest, f.lowest);
}

FrequencyChart::FrequencyChart(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    OpenScreen(shell::screen::FrequencyChart, kButtons);
}

void FrequencyChart::Paint(HDC dc, bool, const platform::Rect&) {
    const shell::SharedState& s = shell::State();
    const figures::FrequencyChartFigures& f = figures_.Of(s.History, s.DrawCursor, [&] {
        return figures::ArchiveFrequencyFigures(s.History, s.DrawCursor);
    });

    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawClientBox(dc, color::Red);
    DrawNumberAxis(dc);
    DrawNumberLabels(dc, {color::Yellow});
    DrawFromTo(dc, s.SelectedDrawCountText);
    DrawValueAxis(dc);
    platform::SetTextColor(dc, color::Purple);
    DrawValueScale(dc, f.ticks, f.lowest, kScale);
    DrawNumberBars(dc, f.bars, kBars);
    if (ShowsFairRange())
        DrawFairRange(dc, figures::ChartFairRows(f));
}

}  // namespace analyses
