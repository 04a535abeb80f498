#include "analyses/FrequencyAnalyzer.h"

#include <array>

#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {
constexpr std::array<shell::ButtonSpec, 6> kButtons{{
    {717, "2 Years", 7, 395, 104, 40},
    {718, "1 Year", 111, 395, 104, 40},
    {719, "6 Months", 215, 395, 104, 40},
    {720, "3 Months", 319, 395, 104, 40},
    {721, "6 Weeks", 423, 395, 104, 40},
    {1013, "Exit", 527, 395, 105, 40},
}};
}  // namespace

FrequencyAnalyzer::FrequencyAnalyzer(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.ScreenState = shell::screen::FrequencyAnalyzer;
    s.TimePeriod = 1;
    AddButtons(kButtons);
    SetScreenAttributes(std::string(shell::ScreenFor(shell::screen::FrequencyAnalyzer).menu));
}

void FrequencyAnalyzer::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFilledBox(dc, 1, 1, 637, 439, 3, shell::color::Red);
}

void RegisterFrequencyAnalyzer() {
    shell::RegisterScreen(shell::screen::FrequencyAnalyzer,
                          [](platform::Window* parent, std::string caption) {
                              return new FrequencyAnalyzer(parent, std::move(caption));
                          });
}

}  // namespace analyses
