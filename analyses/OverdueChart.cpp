#include "analyses/OverdueChart.h"

#include <array>

#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {
constexpr std::array<shell::ButtonSpec, 1> kButtons{{
    {1013, "Exit", 7, 395, 625, 40},
}};
}  // namespace

OverdueChart::OverdueChart(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::OverdueChart, kButtons);
}

void OverdueChart::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFilledBox(dc, 1, 1, 637, 439, 3, shell::color::Red);
}

}  // namespace analyses
