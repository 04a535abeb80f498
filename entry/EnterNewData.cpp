#include "entry/EnterNewData.h"

#include <array>

#include "shell/Colors.h"
#include "shell/CommandTable.h"
#include "shell/DrawingHelpers.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace entry {

namespace {

constexpr std::array<shell::ButtonSpec, 2> kButtons{{
    {1000, "Save New Data and Exit", 353, 140, 279, 80},
    {1017, "Exit without Saving", 353, 356, 279, 80},
}};

// The save hand-off and the grid clicks arrive with the grid; until then they change nothing.
void SaveNewData(platform::Window&, const platform::Message&) {}
void LeftButtonDown(platform::Window&, const platform::Message& msg) {
    shell::SharedState& s = shell::State();
    s.ClickX = msg.x;
    s.ClickY = msg.y;
}

}  // namespace

EnterNewData::EnterNewData(platform::Window* parent, std::string caption)
    : AnalyzerWindow(parent, std::move(caption)) {
    shell::SharedState& s = shell::State();
    s.ClickX = 0;
    s.ClickY = 0;
    // The selected row as stored, unsorted; row 209 gives six empty slots.
    const history::Draw& row = s.History.TwoYearTable[static_cast<std::size_t>(s.EntryRow)];
    for (std::size_t slot = 1; slot <= row.size(); ++slot)
        s.EntryNumbers[slot] = row[slot - 1];
    OpenScreen(shell::screen::EnterNewData, kButtons);
}

const platform::HandlerTable* EnterNewData::Handlers() const {
    static const platform::HandlerTable table(
        &shell::SharedCommandTable(),
        {platform::OnChild(shell::child::SaveNewData, SaveNewData),
         platform::OnMessage(platform::WM_LBUTTONDOWN, LeftButtonDown)});
    return &table;
}

void EnterNewData::Paint(platform::HDC dc, bool, const platform::Rect&) {
    platform::SetBkColor(dc, shell::color::LightGrey);
    shell::DrawFrame(dc, 1, 1, 636, 438, 3, shell::color::Red);
}

void RegisterScreens() {
    shell::RegisterScreenClass<EnterNewData>(shell::screen::EnterNewData);
}

}  // namespace entry
