#pragma once
// The three date-selection screens (Frequency Chart, Enter New or Change Old Data, Archives):
// a month calendar with the cursor buttons on the left, the chosen draw's date, numbers and
// the prompt on the right. The date panel is redrawn on its own after every cursor move and
// leaves SelectedDateText and SelectedDrawCountText for the second-level screens. While the
// chosen draw is a reconstructed one (not the official record), the caption says so after
// the screen's own caption, and a tooltip over the date panel names the draw's source; the
// client area is the same for every source. A click on a day of the month calendar that holds
// a draw the screen chooses makes that draw the chosen one.
#include "shell/AnalyzerWindow.h"

namespace shell {

class DateSelectionScreen : public AnalyzerWindow {
  public:
    // `state` is 5, 7 or 8.
    DateSelectionScreen(platform::Window* parent, std::string caption, int state);

    // The shared table, after the calendar's click.
    const platform::HandlerTable* Handlers() const override;
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    void RedrawDatePanel() override;
    // Over the date and the six numbers: which draw it is and where it comes from.
    std::string ToolTipAt(int x, int y) const override;

  private:
    std::string caption_;  // the screen's own caption, without the mark
};

// "Draw 617, Saturday December  7, 1996: reconstructed, not the official record": what the
// date panel's tooltip says of a draw (also of the next, not yet held one).
std::string ToolTipOfDraw(int drawIndex);

// The DrawIndex of the draw on the day of the shown month under client point (x, y) of the
// calendar, when that day is a draw day (a Saturday or a Wednesday from the first draw on);
// -1 elsewhere. The month shown is the chosen draw's.
int CalendarDrawAt(int x, int y, int chosenDrawIndex);

// What the caption of a date-selection screen adds while a reconstructed draw is chosen.
inline constexpr const char* kReconstructedDrawMark = " - reconstructed draw";

// Registers the three date-selection screens in the screen table.
// What a date-selection screen shows, in words, for a screen reader: the chosen draw as the
// date panel shows it, its date, its number and its numbers.
std::string DateSelectionDescription();

// Registers the three screens and their description in the screen table.
void RegisterDateSelectionScreens();

}  // namespace shell
