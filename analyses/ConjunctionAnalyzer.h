#pragma once
// The "Conjunction Analyzer" screen: how often every number was drawn together with the
// tested number in a standard period. A click on a number's column picks it: its own table
// takes the left mouse button ahead of the shared table, keeps the click's x and applies it
// again on every paint until the next click. Its figures come from
// figures::ConjunctionAnalyzerFigures; the paint only draws them.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class ConjunctionAnalyzer : public shell::AnalyzerWindow {
  public:
    static constexpr int kNoClick = 1000;

    ConjunctionAnalyzer(platform::Window* parent, std::string caption);
    const platform::HandlerTable* Handlers() const override;
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;

    int ConjunctionClickX = kNoClick;  // the x of the last accepted click, or kNoClick
};

}  // namespace analyses
