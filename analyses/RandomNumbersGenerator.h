#pragma once
// The "RandomNumbersGenerator" screen: the random set as large block digits. Its analysis is not
// drawn yet: the paint draws the screen's outer frame only.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class RandomNumbersGenerator : public shell::AnalyzerWindow {
  public:
    RandomNumbersGenerator(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
