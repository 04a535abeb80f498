#pragma once
// The menu bars of the main window and of every screen, as resources to register. Greying
// items and routing their commands belong to the window layer and the shell.
#include <vector>

#include "platform/Resources.h"

namespace resources {

std::vector<platform::MenuResource> AllMenus();

}  // namespace resources
