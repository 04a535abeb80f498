#pragma once
// The "Enter New Data" screen: the grid on which the draw of TwoYearTable row EntryRow is
// entered or changed. Its own table takes the "Save New Data and Exit" button (id 1000,
// which opens the Frequency Analyzer in the shared table) and the left mouse button. The
// grid itself is not drawn yet: the paint draws the screen's outer frame only.
#include "shell/AnalyzerWindow.h"

namespace entry {

class EnterNewData : public shell::AnalyzerWindow {
  public:
    EnterNewData(platform::Window* parent, std::string caption);
    const platform::HandlerTable* Handlers() const override;
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

// Registers the screen in the screen table.
void RegisterScreens();

}  // namespace entry
