#include "shell/AnalyzerWindow.h"

#include "platform/Resources.h"
#include "resources/ResourceNames.h"
#include "shell/MainWindow.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace shell {

namespace {
constexpr std::uint32_t kScreenStyle = 0x90C00000;  // popup, visible, caption

}  // namespace

AnalyzerWindow::AnalyzerWindow(platform::Window* parent, std::string caption)
    : platform::Window(parent, std::move(caption)) {}

void AnalyzerWindow::GetWindowClass(platform::WindowClass& wc) {
    wc.iconName = std::string(resources::kIconName);
    wc.background = static_cast<platform::HBRUSH>(platform::GetStockObject(platform::LTGRAY_BRUSH));
    // The set-up runs once per run, for the window being created: the main window.
    if (auto picture = platform::ResourceRegistry::LoadImage(resources::kPictureName)) {
        Picture = platform::CreateBitmapFromSurface(std::move(*picture));
    }
}

std::string AnalyzerWindow::AccessibleDescription() const {
    return DescribeScreen(state_);
}

std::vector<std::string> AnalyzerWindow::PageCaption() const {
    std::vector<std::string> lines{Title};
    if (const std::string record = RecordInUseText(); !record.empty())
        lines.push_back("Record in use: " + record);
    return lines;
}

void AnalyzerWindow::InvalidateChartArea() {
    InvalidateRect(&kChartArea, false);
}

void AnalyzerWindow::ToggleFairRange() {
    fairRange_ = !fairRange_;
    CheckMenuItem(command::ShowFairRange, fairRange_);
    InvalidateChartArea();
}

void AnalyzerWindow::OpenScreen(int state, std::span<const ButtonSpec> buttons) {
    State().ScreenState = state;
    state_ = state;
    AddButtons(buttons);
    SetScreenAttributes(std::string(ScreenFor(state).menu));
}

void AnalyzerWindow::SetScreenAttributes(std::string menuName) {
    Attr.style = kScreenStyle;
    Attr.x = 0;
    Attr.y = 0;
    Attr.width = 640;
    Attr.height = 480;
    Attr.menuName = std::move(menuName);
}

void AnalyzerWindow::AddButtons(std::span<const ButtonSpec> buttons) {
    for (const ButtonSpec& b : buttons)
        AddButton(b.id, b.caption, b.x, b.y, b.width, b.height);
}

}  // namespace shell
