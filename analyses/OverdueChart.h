#pragma once
// The "'OVERDUE' Chart" screen: every number's 0..10 overdue rating as a bar. It has no
// handlers of its own and depends on neither the tested number nor the period. Its figures
// come from figures::OverdueChartFigures; the paint only draws them.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class OverdueChart : public shell::AnalyzerWindow {
  public:
    OverdueChart(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
