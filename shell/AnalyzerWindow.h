#pragma once
// AnalyzerWindow: the one window class of the program. Every window (the main window and
// each screen) is a variant of it that overrides its paint; all share one command table,
// and three screens search a small table of their own first. It also carries the picture
// field that the class set-up fills for the first window created, the main window.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/Window.h"
#include "shell/ScreenIds.h"

namespace shell {

struct ButtonSpec {
    int id;
    const char* caption;
    int x;
    int y;
    int width;
    int height;
};

class AnalyzerWindow : public platform::Window {
  public:
    AnalyzerWindow(platform::Window* parent, std::string caption);

    platform::HBITMAP Picture = nullptr;

    std::string_view ClassName() const override { return "AnalyzerWindow"; }
    void GetWindowClass(platform::WindowClass& wc) override;
    // The shared command table (defined beside it, in CommandTable.cpp).
    const platform::HandlerTable* Handlers() const override;
    // The screen table's description of this window's screen.
    std::string AccessibleDescription() const override;
    // A printed page's caption: the window's caption, and the record in use.
    std::vector<std::string> PageCaption() const override;

    // Marks (3, 3)..(637, 394) for repainting without erasing; the buttons below stay. A screen
    // whose selection follows from something it keeps (the Conjunction Analyzer's click)
    // brings the selection up to date here, before the paint that only reads it.
    virtual void InvalidateChartArea();

    // "Show Fair Range" on the 47-column charts: off whenever the screen opens; toggling it
    // sets the menu's check mark and repaints the chart, whose paint draws the range.
    bool ShowsFairRange() const { return fairRange_; }
    void ToggleFairRange();

    // The parts that internal commands redraw outside painting; a screen without the part
    // ignores the command.
    virtual void RedrawDatePanel() {}
    virtual void RedrawPatternMap() {}
    virtual void RedrawSkipTable() {}
    virtual void ProcessEntryClick() {}

  protected:
    // What every screen's constructor does, in the screen table's order: sets `ScreenState`
    // to `state`, creates the buttons in the order given, and takes the screen attributes
    // with the state's menu. Screen-specific selections are set by the caller.
    void OpenScreen(int state, std::span<const ButtonSpec> buttons);

    // Screens: a captioned pop-up without system menu or sizing, 640 x 480 at (0, 0).
    void SetScreenAttributes(std::string menuName);
    void AddButtons(std::span<const ButtonSpec> buttons);

  private:
    int state_ = 0;  // the ScreenState this window stands for: 0 the main window
    bool fairRange_ = false;
};

constexpr platform::Rect kChartArea{3, 3, 637, 394};

// The five period buttons and "Exit" along the bottom of the period screens.
inline constexpr std::array<ButtonSpec, 6> kPeriodButtons{{
    {child::TwoYears, "2 Years", 7, 395, 104, 40},
    {child::OneYear, "1 Year", 111, 395, 104, 40},
    {child::SixMonths, "6 Months", 215, 395, 104, 40},
    {child::ThreeMonths, "3 Months", 319, 395, 104, 40},
    {child::SixWeeks, "6 Weeks", 423, 395, 104, 40},
    {child::Exit, "Exit", 527, 395, 105, 40},
}};

// The row along the bottom of the screens of a tested number: the number down (captioned
// `downCaption`), up, and the exit button `exitId`.
constexpr std::array<ButtonSpec, 3> NumberButtons(const char* downCaption, int exitId) {
    return {{
        {child::NumberDown, downCaption, 7, 395, 208, 40},
        {child::NumberUp, "Number UP", 215, 395, 208, 40},
        {exitId, "Exit", 423, 395, 209, 40},
    }};
}

}  // namespace shell
