#include "analyses/Patterns.h"

#include <array>

#include "shell/Colors.h"
#include "shell/CommandTable.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {

constexpr std::array<shell::ButtonSpec, 1> kButtons{{{1013, "Exit", 7, 395, 625, 40}}};
constexpr int kNoClick = -1;
constexpr int kBandTop = 24;  // clicks in y 24..352 pick a number's row
constexpr int kBandBottom = 352;

void LeftButtonDown(platform::Window&, const platform::Message& msg) {
    if (msg.y < kBandTop || msg.y > kBandBottom)
        return;
    shell::SharedState& s = shell::State();
    s.ClickX = msg.x;
    s.ClickY = msg.y;
    shell::SendInternalCommand(shell::CM_REDRAW_PATTERN_MAP);
}

}  // namespace

Patterns::Patterns(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.ClickY = kNoClick;
    s.TimePeriod = 1;
    OpenScreen(shell::screen::Patterns, kButtons);
}

const platform::HandlerTable* Patterns::Handlers() const {
    static const platform::HandlerTable table(
        &shell::SharedCommandTable(),
        {platform::OnMessage(platform::WM_LBUTTONDOWN, LeftButtonDown)});
    return &table;
}

void Patterns::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFrame(dc, 1, 1, 636, 438, 3, shell::color::Violet);
}

}  // namespace analyses
