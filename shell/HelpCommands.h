#pragma once
// The help commands: each opens its dialog resource modally in the window that received it.
#include <string_view>

#include "platform/Window.h"

namespace shell {

// The dialog resource a help or About command opens; empty when none.
std::string_view HelpResourceFor(int command);
void ShowHelp(platform::Window& self, const platform::Message& msg);

}  // namespace shell
