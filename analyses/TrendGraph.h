#pragma once
// The "Trend Graph" screen: the tested number's frequency trend over up to 600 draws from the
// start date chosen on its date selection, as a red line over a dotted grid around a zero
// line. The walk and its texts come from the figures layer, made once for each record
// revision, start, cursor limit and tested number it is painted with; this file only draws.
#include <tuple>

#include "figures/TrendFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class TrendGraph : public shell::AnalyzerWindow {
  public:
    TrendGraph(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // What the screen shows, in words, for a screen reader: its main figures, from the same
    // figures functions its paint draws, said as the reports' first lines say them.
    static std::string Description();

  private:
    // Of the start (the draw cursor), the cursor limit and the tested number.
    shell::KeptFigures<figures::TrendFigures, std::tuple<int, int, int>> trend_;
};

}  // namespace analyses
