#pragma once
// The "Trend Graph" screen: the tested number's frequency trend over up to 600 draws from the
// start date chosen on its date selection, as a red line over a dotted grid around a zero
// line. The walk and its texts come from the figures layer; this file only draws.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class TrendGraph : public shell::AnalyzerWindow {
  public:
    TrendGraph(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
