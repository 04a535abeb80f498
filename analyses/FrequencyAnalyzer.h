#pragma once
// The "FrequencyAnalyzer" screen: how often every number was drawn in a standard period. Its
// analysis is not drawn yet: the paint draws the screen's outer frame only.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class FrequencyAnalyzer : public shell::AnalyzerWindow {
  public:
    FrequencyAnalyzer(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
