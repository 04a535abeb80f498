#include "shell/StartUp.h"

#include "platform/Application.h"
#include "shell/DateSelectionScreen.h"
#include "shell/ScreenDescriptions.h"
#include "shell/SharedState.h"

namespace shell {

MainWindow* StartUp(history::DrawHistory history) {
    ResetState(std::move(history));
    RegisterDateSelectionScreens();
    RegisterShellDescriptions();
    auto* main = new MainWindow();
    platform::Application& app = platform::Application::Instance();
    app.SetMainWindow(main);
    app.MakeWindow(main);
    return main;
}

}  // namespace shell
