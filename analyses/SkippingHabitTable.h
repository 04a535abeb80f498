#pragma once
// The "Skipping Habit Table" screen: how many draws the tested number skips between two
// appearances, as a 10 x 10 table of gap counts (row the tens, column the units) over the
// chosen period. The paint draws the fixed grid and then the table redraw, which also runs on
// its own, through the window's device context, for every number or period change. The
// counting lives in the figures layer, made once for each record revision, number and period
// the table is drawn with; this file only draws.
#include <utility>

#include "figures/SkipFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class SkippingHabitTable : public shell::AnalyzerWindow {
  public:
    SkippingHabitTable(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // What the screen shows, in words, for a screen reader: its main figures, from the same
    // figures functions its paint draws, said as the reports' first lines say them.
    static std::string Description();
    void RedrawSkipTable() override;

  private:
    // The gap counts of the tested number (first) over the period (second).
    shell::KeptFigures<figures::SkipHistogram, std::pair<int, int>> histogram_;
};

}  // namespace analyses
