#pragma once
// Start-up: a fresh shared state holding the draw history, the shell's own screens in the
// screen table, and the main window made and shown. The message loop is the caller's.
#include "history/DrawHistory.h"
#include "shell/MainWindow.h"

namespace shell {

MainWindow* StartUp(history::DrawHistory history);

}  // namespace shell
