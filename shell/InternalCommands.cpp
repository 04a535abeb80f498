#include "shell/InternalCommands.h"

#include "platform/Application.h"

namespace shell {

void SendInternalCommand(int command) {
    platform::Application& app = platform::Application::Instance();
    app.SendCommand(app.MainWindow(), command);
}

}  // namespace shell
