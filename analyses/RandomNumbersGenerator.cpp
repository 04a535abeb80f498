#include "analyses/RandomNumbersGenerator.h"

#include <array>

#include "shell/Colors.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {
constexpr std::array<shell::ButtonSpec, 2> kButtons{{
    {1019, "Generate New Random Numbers", 7, 386, 410, 50},
    {1013, "Exit", 417, 386, 215, 50},
}};
}  // namespace

RandomNumbersGenerator::RandomNumbersGenerator(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    OpenScreen(shell::screen::RandomGenerator, kButtons);
}

void RandomNumbersGenerator::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFrame(dc, 1, 1, 636, 438, 3, shell::color::Magenta);
}

}  // namespace analyses
