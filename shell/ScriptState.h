#pragma once
// The program's own lines of the script runner's `state` command.
#include "platform/ScriptRunner.h"

namespace shell {

platform::StateLines ScriptStateLines();

}  // namespace shell
