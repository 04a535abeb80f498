#pragma once
// The one way a run that ends early says why: "tallyra: MESSAGE" on standard error, and the
// exit code (base/ExitCodes.h) returned.
#include <string>

#include "base/ExitCodes.h"

namespace app {

// Writes "tallyra: MESSAGE" on standard error and returns `code`.
int Fail(const std::string& message, int code);

}  // namespace app
