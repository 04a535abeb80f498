#pragma once
// The shared command table: one table for every window, mapping button notifications, menu
// commands, internal commands and window messages to their handlers.
#include "platform/HandlerTable.h"

namespace shell {

const platform::HandlerTable& SharedCommandTable();

}  // namespace shell
