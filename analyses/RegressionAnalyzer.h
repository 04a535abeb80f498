#pragma once
// The "Regression Analyzer" screen: the tested number's hits over the newest 208 draws and,
// per standard period, a least-squares line with its factor, correlation and frequency. The
// number buttons and menu act through the shared command table. Its figures come from
// figures::RegressionAnalyzerFigures; the paint only draws them.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class RegressionAnalyzer : public shell::AnalyzerWindow {
  public:
    RegressionAnalyzer(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
