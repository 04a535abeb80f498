#pragma once
// The "SkippingHabitTable" screen: the gaps between the tested number's appearances. Its analysis
// is not drawn yet: the paint draws the screen's outer frame only.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class SkippingHabitTable : public shell::AnalyzerWindow {
  public:
    SkippingHabitTable(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
