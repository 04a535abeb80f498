#include "analyses/OverdueChart.h"

#include <array>
#include <string>

#include "analyses/NumberChart.h"
#include "figures/OverdueFigures.h"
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

constexpr std::array<shell::ButtonSpec, 1> kButtons{{
    {shell::child::Exit, "Exit", 7, 395, 625, 40},
}};
constexpr int kRatingLabels = 10;  // the axis reads 0..10
constexpr int kUnitPixels = 33;    // one rating unit of the axis
constexpr int kLabelX = 18;
constexpr int kLabelBaseY = 347;
constexpr int kTickBaseY = 355;
constexpr int kTickX1 = 36;
constexpr int kTickX2 = 39;
// Guides run one row above the bar's top, from the label column.
constexpr NumberBarStyle kBars{.bar = color::Maroon, .guideStartX = 45, .guideRowOffset = -1};

void DrawRatingAxisLabels(HDC dc) {
    platform::SetTextColor(dc, color::Navy);
    for (int i = 0; i <= kRatingLabels; ++i) {
        shell::Write(dc, kLabelX, kLabelBaseY - kUnitPixels * i, shell::RightAligned(i, 2), 2);
        if (i >= 1) {
            const int y = kTickBaseY - kUnitPixels * i;
            shell::DrawPenLine(dc, kTickX1, y, kTickX2, y, platform::PS_SOLID, 1, color::Blue);
        }
    }
}

}  // namespace

OverdueChart::OverdueChart(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::OverdueChart, kButtons);
}

void OverdueChart::Paint(HDC dc, bool, const platform::Rect&) {
    const history::DrawHistory& history = shell::State().History;
    const figures::OverdueFigures& f =
        figures_.Of(history, {}, [&] { return figures::OverdueChartFigures(history); });

    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawClientBox(dc, color::Red);
    DrawNumberAxis(dc);
    DrawNumberLabels(dc, {color::Yellow});
    DrawValueAxis(dc);
    DrawRatingAxisLabels(dc);
    DrawNumberBars(dc, f.bars, kBars);
    if (ShowsFairRange())
        DrawFairRange(dc, figures::OverdueFairRows(f));
}

std::string OverdueChart::Description() {
    const figures::OverdueFigures f = figures::OverdueChartFigures(shell::State().History);
    int coldest = 1;
    int hottest = 1;
    for (int n = 2; n <= history::kHighestNumber; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (f.rawUnits[i] > f.rawUnits[static_cast<std::size_t>(coldest)])
            coldest = n;
        if (f.rawUnits[i] < f.rawUnits[static_cast<std::size_t>(hottest)])
            hottest = n;
    }
    return "How overdue each number is, rated 0 to 10 over the newest 208 draws. Coldest "
           "(highest rating): " +
           std::to_string(coldest) + ". Hottest (lowest rating): " + std::to_string(hottest) + ".";
}

}  // namespace analyses
