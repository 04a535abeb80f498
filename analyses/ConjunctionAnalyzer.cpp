#include "analyses/ConjunctionAnalyzer.h"

#include "shell/Colors.h"
#include "shell/CommandTable.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace analyses {

namespace {

// The graph area that accepts a click: the 47 number columns, graph and labels.
constexpr platform::Rect kClickArea{55, 31, 619, 393};

void LeftButtonDown(platform::Window& self, const platform::Message& msg) {
    auto& screen = static_cast<ConjunctionAnalyzer&>(self);
    if (kClickArea.Contains(msg.x, msg.y)) {
        screen.ConjunctionClickX = msg.x;
        screen.InvalidateChartArea();
    } else {
        screen.ConjunctionClickX = ConjunctionAnalyzer::kNoClick;
    }
}

}  // namespace

ConjunctionAnalyzer::ConjunctionAnalyzer(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.TimePeriod = 1;
    OpenScreen(shell::screen::ConjunctionAnalyzer, shell::kPeriodButtons);
}

const platform::HandlerTable* ConjunctionAnalyzer::Handlers() const {
    static const platform::HandlerTable table(
        &shell::SharedCommandTable(),
        {platform::OnMessage(platform::WM_LBUTTONDOWN, LeftButtonDown)});
    return &table;
}

void ConjunctionAnalyzer::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFilledBox(dc, 1, 1, 637, 439, 3, shell::color::Red);
}

}  // namespace analyses
