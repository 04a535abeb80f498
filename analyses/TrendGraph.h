#pragma once
// The "TrendGraph" screen: the tested number's frequency trend from the chosen date. Its analysis
// is not drawn yet: the paint draws the screen's outer frame only.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class TrendGraph : public shell::AnalyzerWindow {
  public:
    TrendGraph(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
