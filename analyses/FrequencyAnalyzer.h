#pragma once
// The "Frequency Analyzer" screen: how often every number was drawn in a standard period,
// as 47 bars over a count scale. The period buttons change the period through the shared
// command table; the screen has no handlers of its own. Its figures come from
// figures::FrequencyAnalyzerFigures; the paint only draws them.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class FrequencyAnalyzer : public shell::AnalyzerWindow {
  public:
    FrequencyAnalyzer(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
