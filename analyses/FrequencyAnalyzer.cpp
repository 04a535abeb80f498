#include "analyses/FrequencyAnalyzer.h"

#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

FrequencyAnalyzer::FrequencyAnalyzer(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::FrequencyAnalyzer, shell::kPeriodButtons);
}

void FrequencyAnalyzer::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFilledBox(dc, 1, 1, 637, 439, 3, shell::color::Red);
}

}  // namespace analyses
