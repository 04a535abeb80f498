#include "analyses/FrequencyAnalyzer.h"

#include <array>
#include <string>
#include <string_view>

#include "analyses/CountsText.h"
#include "analyses/NumberChart.h"
#include "figures/FrequencyFigures.h"
#include "figures/PeriodTitles.h"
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

constexpr platform::Point kTitleAt{450, 5};
constexpr ValueScaleStyle kScale{.labelX = 8,
                                 .labelWidth = 3,
                                 .longTickX = 35,
                                 .shortTickX = 37,
                                 .tickEndX = 39,
                                 .baseLabelY = 350};
constexpr NumberBarStyle kBars{.bar = color::Purple, .guideStartX = 41, .guideRowOffset = 0};

// No title for a period outside 1..5.
void DrawTitle(HDC dc, int period) {
    platform::SetTextColor(dc, color::Maroon);
    shell::Write(dc, kTitleAt.x, kTitleAt.y, figures::PeriodTitle(period));
}

}  // namespace

std::string FrequencyAnalyzer::Description() {
    const shell::SharedState& s = shell::State();
    const figures::FrequencyFigures f = figures::FrequencyAnalyzerFigures(s.History, s.TimePeriod);
    return std::string(figures::PeriodTitle(s.TimePeriod)) + ": how often each number was drawn. " +
           CountsText(f.counts, f.highest, f.lowest);
}

FrequencyAnalyzer::FrequencyAnalyzer(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::FrequencyAnalyzer, shell::kPeriodButtons);
}

void FrequencyAnalyzer::Paint(HDC dc, bool, const platform::Rect&) {
    const shell::SharedState& s = shell::State();
    const figures::FrequencyFigures& f = figures_.Of(s.History, s.TimePeriod, [&] {
        return figures::FrequencyAnalyzerFigures(s.History, s.TimePeriod);
    });

    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawClientBox(dc, color::Red);
    DrawNumberAxis(dc);
    DrawNumberLabels(dc, {color::Yellow});
    DrawValueAxis(dc);
    DrawTitle(dc, s.TimePeriod);
    platform::SetTextColor(dc, color::Navy);
    DrawValueScale(dc, f.ticks, f.lowest, kScale);
    DrawNumberBars(dc, f.bars, kBars);
    if (ShowsFairRange())
        DrawFairRange(dc, figures::FrequencyFairRows(f));
}

}  // namespace analyses
