#include "shell/StartUp.h"

#include "platform/Application.h"
#include "shell/DateSelectionScreen.h"
#include "shell/ScreenIds.h"
#include "shell/ScreenTable.h"
#include "shell/SharedState.h"

namespace shell {

MainWindow* StartUp(history::DrawHistory history) {
    ResetState(std::move(history));
    RegisterDateSelectionScreens();
    RegisterDescription(screen::Main, MainWindowDescription);
    auto* main = new MainWindow();
    platform::Application& app = platform::Application::Instance();
    app.SetMainWindow(main);
    app.MakeWindow(main);
    return main;
}

}  // namespace shell
