#include "analyses/FrequencyAnalyzer.h"

#include <array>
#include <string_view>

#include "analyses/NumberChart.h"
#include "analyses/figures/FrequencyFigures.h"
#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"
#include "shell/TextFormat.h"

namespace analyses {

namespace {

using platform::HDC;
namespace color = shell::color;

// The title of each period, indexed by TimePeriod 1..5.
constexpr std::array<std::string_view, 6> kTitles{
    "",
    "Past 2 Years - 208 Draws",
    "Past Year - 104 Draws",
    "Past 6 Months - 52 Draws",
    "Past 3 Months - 26 Draws",
    "Past 6 Weeks - 12 Draws",
};
constexpr platform::Point kTitleAt{450, 5};
constexpr int kScaleLabelX = 8;
constexpr int kScaleLabelWidth = 3;
constexpr int kLabelAboveTick = 8;  // a label's top stands this far above its tick
constexpr int kBaseLabelY = 350;
constexpr int kLongTickX = 35;
constexpr int kShortTickX = 37;
constexpr int kTickEndX = 39;
constexpr NumberBarStyle kBars{color::Purple, 41, 0};

void DrawTitle(HDC dc, int period) {
    if (period < 1 || period > 5)
        return;
    platform::SetTextColor(dc, color::Maroon);
    const std::string_view title = kTitles[static_cast<std::size_t>(period)];
    platform::TextOut(dc, kTitleAt.x, kTitleAt.y, title, static_cast<int>(title.size()));
}

void DrawCountScale(HDC dc, const figures::FrequencyFigures& f) {
    platform::SetTextColor(dc, color::DarkBlue);
    for (const figures::ScaleTick& tick : f.ticks) {
        const int y = figures::kBarBase - tick.offset;
        if (tick.labelled)
            platform::TextOut(dc, kScaleLabelX, y - kLabelAboveTick,
                              shell::RightAligned(tick.value, kScaleLabelWidth), kScaleLabelWidth);
        shell::DrawPenLine(dc, tick.labelled ? kLongTickX : kShortTickX, y, kTickEndX, y,
                           platform::PS_SOLID, 1, color::Purple);
    }
}

void DrawBaseLabel(HDC dc, int lowest) {
    platform::TextOut(dc, kScaleLabelX, kBaseLabelY, shell::RightAligned(lowest, kScaleLabelWidth),
                      kScaleLabelWidth);
}

}  // namespace

FrequencyAnalyzer::FrequencyAnalyzer(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::FrequencyAnalyzer, shell::kPeriodButtons);
}

void FrequencyAnalyzer::Paint(HDC dc, bool, const platform::Rect&) {
    const shell::SharedState& s = shell::State();
    const figures::FrequencyFigures f = figures::FrequencyAnalyzerFigures(s.History, s.TimePeriod);

    platform::SetBkColor(dc, color::LightGrey);
    shell::DrawFilledBox(dc, 1, 1, 637, 439, 3, color::Red);
    DrawNumberAxis(dc);
    DrawNumberLabels(dc, {color::Yellow});
    DrawValueAxis(dc);
    DrawTitle(dc, s.TimePeriod);
    DrawCountScale(dc, f);
    DrawBaseLabel(dc, f.lowest);
    DrawNumberBars(dc, f.bars, kBars);
}

}  // namespace analyses
