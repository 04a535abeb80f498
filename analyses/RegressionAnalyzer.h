#pragma once
// The "Regression Analyzer" screen: the tested number's hits over the newest 208 draws and,
// per standard period, a least-squares line with its factor, correlation and frequency. The
// number buttons and menu act through the shared command table. Its figures come from
// figures::RegressionAnalyzerFigures, made once for each record revision and tested number it
// is painted with; the paint only draws them.
#include "figures/RegressionFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class RegressionAnalyzer : public shell::AnalyzerWindow {
  public:
    RegressionAnalyzer(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;

  private:
    shell::KeptFigures<figures::RegressionFigures> figures_;  // of the tested number
};

}  // namespace analyses
