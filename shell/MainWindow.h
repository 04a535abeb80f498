#pragma once
// The main window: the picture, the eleven buttons and the "menum" menu. Its constructor
// prepares the shared state every screen reads (TwoYearTable, TotalDraws, the first random
// set, TestedNumber, ScreenState); it opens no screen itself (the command table does).
#include "shell/AnalyzerWindow.h"

namespace shell {

class MainWindow : public AnalyzerWindow {
  public:
    MainWindow();
    void Paint(platform::HDC dc, bool erase, const platform::Rect& invalid) override;
};

}  // namespace shell
