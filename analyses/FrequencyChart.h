#pragma once
// The "Frequency Chart" screen, opened over its date selection: how often every number was
// drawn from the first draw up to the chosen one, as 47 bars over a fractional count scale.
// It has no handlers of its own. Its figures come from figures::ArchiveFrequencyFigures, made
// once for each record revision and chosen draw it is painted with; the paint only draws them.
#include "figures/FrequencyChartFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class FrequencyChart : public shell::AnalyzerWindow {
  public:
    FrequencyChart(platform::Window* parent, std::string caption);
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // What the screen shows, in words, for a screen reader: its main figures, from the same
    // figures functions its paint draws, said as the reports' first lines say them.
    static std::string Description();

  private:
    shell::KeptFigures<figures::FrequencyChartFigures> figures_;  // of the chosen draw
};

}  // namespace analyses
