#include "analyses/FrequencyChart.h"

#include <array>

#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {
constexpr std::array<shell::ButtonSpec, 1> kButtons{{
    {1017, "Exit", 383, 396, 250, 40},
}};
}  // namespace

FrequencyChart::FrequencyChart(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    OpenScreen(shell::screen::FrequencyChart, kButtons);
}

void FrequencyChart::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFilledBox(dc, 1, 1, 637, 439, 3, shell::color::Red);
}

}  // namespace analyses
