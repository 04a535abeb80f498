#pragma once
// The "Regression Analyzer" screen: the tested number's hits over the newest 208 draws and,
// per standard period, a least-squares line with its factor, correlation and frequency. The
// number buttons and menu act through the shared command table. Its figures come from
// figures::RegressionAnalyzerFigures, made with the texts of their rows once for each record
// revision and tested number it is painted with; the paint only draws them.
#include <array>
#include <string>
#include <tuple>

#include "figures/RegressionFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class RegressionAnalyzer : public shell::AnalyzerWindow {
  public:
    RegressionAnalyzer(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // What the screen shows, in words, for a screen reader: its main figures, from the same
    // figures functions its paint draws, said as the reports' first lines say them.
    static std::string Description();

    // One period row's figures as the row writes them, each in its fixed field.
    struct RowTexts {
        std::string factor;
        std::string correlation;
        std::string determination;
        std::string frequency;
    };
    // The figures of the tested number and their row texts, made together.
    struct Shown {
        figures::RegressionFigures figures;
        std::array<RowTexts, std::tuple_size_v<decltype(figures::RegressionFigures::rows)>> rows;
    };

  private:
    shell::KeptFigures<Shown> shown_;  // of the tested number
};

}  // namespace analyses
