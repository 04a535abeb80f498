#include "analyses/TrendGraph.h"

#include <array>

#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {
constexpr std::array<shell::ButtonSpec, 3> kButtons{{
    {1015, "Number DN", 7, 395, 208, 40},
    {1016, "Number UP", 215, 395, 208, 40},
    {1017, "Exit", 423, 395, 209, 40},
}};
}  // namespace

TrendGraph::TrendGraph(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    OpenScreen(shell::screen::TrendGraph, kButtons);
}

void TrendGraph::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFilledBox(dc, 1, 1, 637, 439, 3, shell::color::Red);
}

}  // namespace analyses
