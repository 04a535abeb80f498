#pragma once
// The "FrequencyChart" screen: cumulative counts from the first draw to the chosen date. Its
// analysis is not drawn yet: the paint draws the screen's outer frame only.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class FrequencyChart : public shell::AnalyzerWindow {
  public:
    FrequencyChart(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
