#pragma once
// The "Patterns" screen: a map of the newest 208 draws, one column per draw and one row per
// number, the tested number's marks in yellow. A click on a number's row picks it: its own
// table takes the left mouse button ahead of the shared table and asks for the map redraw,
// which recolours the marks through a device context of the window without erasing. The
// keyboard does the same with a cursor over the rows (Tab gives the map the keyboard, the
// arrows move, Return or Space pick), its picks being clicks in the cursor's row. Its
// figures come from figures::PatternsMapFigures, made once for each record revision and tested
// number it is painted with; the paint only draws them.
#include "figures/PatternsFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class Patterns : public shell::AnalyzerWindow {
  public:
    Patterns(platform::Window* parent, std::string caption);
    const platform::HandlerTable* Handlers() const override;
    // The fixed parts, then the map as it stands.
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // What the screen shows, in words, for a screen reader: its main figures, from the same
    // figures functions its paint draws, said as the reports' first lines say them.
    static std::string Description();
    // A pending click picks its number, then the map is drawn again.
    void RedrawPatternMap() override;
    platform::Rect KeyboardMark() const override;  // the cursor's row

    int KeyNumber = 1;  // the keyboard's cursor: the row a pick by keyboard clicks in

  private:
    // The indicated number and the marks, over what is there, through a device context of
    // the window's own.
    void DrawMap();

    shell::KeptFigures<figures::PatternsFigures> figures_;  // of the tested number
};

}  // namespace analyses
