#pragma once
// The help dialogs and the About box, as resources to register. Building and running them as
// modal dialogs belongs to the window layer.
#include <vector>

#include "platform/Resources.h"

namespace resources {

std::vector<platform::DialogResource> AllDialogs();

}  // namespace resources
