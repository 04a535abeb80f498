#pragma once
// The "Frequency Analyzer" screen: how often every number was drawn in a standard period,
// as 47 bars over a count scale. The period buttons change the period through the shared
// command table; the screen has no handlers of its own. Its figures come from
// figures::FrequencyAnalyzerFigures, made once for each record revision and period it is
// painted with; the paint only draws them.
#include "figures/FrequencyFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class FrequencyAnalyzer : public shell::AnalyzerWindow {
  public:
    FrequencyAnalyzer(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // What the screen shows, in words, for a screen reader: its main figures, from the same
    // figures functions its paint draws, said as the reports' first lines say them.
    static std::string Description();

  private:
    shell::KeptFigures<figures::FrequencyFigures> figures_;  // of the period
};

}  // namespace analyses
