#pragma once
// The "OverdueChart" screen: a 0-to-10 rating of how overdue every number is. Its analysis is not
// drawn yet: the paint draws the screen's outer frame only.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class OverdueChart : public shell::AnalyzerWindow {
  public:
    OverdueChart(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
