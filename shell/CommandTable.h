#pragma once
// The shared command table: one table for every window, mapping button notifications, menu
// commands, internal commands and window messages to their handlers.
#include "platform/HandlerTable.h"

namespace shell {

const platform::HandlerTable& SharedCommandTable();

// Sends an internal command to the main window, which delivers it to the open screen
// before returning.
void SendInternalCommand(int command);

}  // namespace shell
