#pragma once
// The "Patterns" screen: a map of the last 208 draws, one row per number. A click on a
// number's row picks it; its own table takes the left mouse button ahead of the shared
// table. The map itself is not drawn yet: the paint draws the screen's outer frame only.
#include "shell/AnalyzerWindow.h"

namespace analyses {

class Patterns : public shell::AnalyzerWindow {
  public:
    Patterns(platform::Window* parent, std::string caption);
    const platform::HandlerTable* Handlers() const override;
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace analyses
