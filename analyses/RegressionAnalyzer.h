#pragma once
// The "RegressionAnalyzer" screen: the trend of the tested number's drawing frequency in five
// periods. Its analysis is not drawn yet: the paint draws the screen's outer frame only.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class RegressionAnalyzer : public shell::AnalyzerWindow {
  public:
    RegressionAnalyzer(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
