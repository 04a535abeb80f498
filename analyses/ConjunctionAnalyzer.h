#pragma once
// The "Conjunction Analyzer" screen: how often every number was drawn together with the
// tested number in a standard period. A click on a number's column picks it: its own table
// takes the left mouse button ahead of the shared table and keeps the click's x, which picks
// its number again before every repaint the screen asks for, until the next click. The
// keyboard does the same with a cursor over the columns (Tab gives the graph the keyboard, the
// arrows move, Return or Space pick), its picks being clicks in the cursor's column. Its
// figures come from figures::ConjunctionAnalyzerFigures, made once for each record revision,
// tested number and period it is painted with; the paint only reads the selection and draws.
#include <utility>

#include "figures/ConjunctionFigures.h"
#include "shell/AnalyzerWindow.h"
#include "shell/KeptFigures.h"

namespace analyses {

class ConjunctionAnalyzer : public shell::AnalyzerWindow {
  public:
    static constexpr int kNoClick = 1000;

    ConjunctionAnalyzer(platform::Window* parent, std::string caption);
    const platform::HandlerTable* Handlers() const override;
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
    // What the screen shows, in words, for a screen reader: its main figures, from the same
    // figures functions its paint draws, said as the reports' first lines say them.
    static std::string Description();
    // The kept click picks its number, then the chart area is marked for repainting.
    void InvalidateChartArea() override;
    platform::Rect KeyboardMark() const override;  // the cursor's column

    int ConjunctionClickX = kNoClick;  // the x of the last accepted click, or kNoClick
    int KeyNumber = 1;  // the keyboard's cursor: the column a pick by keyboard clicks in

  private:
    // Of the tested number (first) over the period (second).
    shell::KeptFigures<figures::ConjunctionFigures, std::pair<int, int>> figures_;
};

}  // namespace analyses
