#pragma once
// The "'OVERDUE' Chart" screen: every number's 0..10 overdue rating as a bar. It has no
// handlers of its own and depends on neither the tested number nor the period. Its figures
// come from figures::OverdueChartFigures, made once for each record revision it is painted
// with; the paint only draws them.
#include <variant>

#include "figures/OverdueFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class OverdueChart : public shell::AnalyzerWindow {
  public:
    OverdueChart(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // What the screen shows, in words, for a screen reader: its main figures, from the same
    // figures functions its paint draws, said as the reports' first lines say them.
    static std::string Description();

  private:
    shell::KeptFigures<figures::OverdueFigures, std::monostate> figures_;  // of the record alone
};

}  // namespace analyses
