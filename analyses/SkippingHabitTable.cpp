#include "analyses/SkippingHabitTable.h"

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
    {1013, "Exit", 423, 395, 209, 40},
}};
}  // namespace

SkippingHabitTable::SkippingHabitTable(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::SkippingHabitTable, kButtons);
}

void SkippingHabitTable::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFrame(dc, 1, 1, 636, 438, 3, shell::color::Red);
}

}  // namespace analyses
