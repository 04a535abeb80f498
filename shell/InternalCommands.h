#pragma once
// The internal commands: the numbers the program sends itself to redraw a part of the open
// screen outside painting, and the one way to send them. They go to the main window, which
// delivers them to the open screen before returning, as SendMessage does. Who handles each one
// is the command table's business; this header knows nothing of the handlers.

namespace shell {

constexpr int CM_REDRAW_DATE_PANEL = 11115;
constexpr int CM_REDRAW_PATTERN_MAP = 11116;
constexpr int CM_REDRAW_SKIP_TABLE = 11117;
constexpr int CM_ENTRY_CLICK = 11118;

// Sends `command` to the main window and returns once the open screen has handled it.
void SendInternalCommand(int command);

}  // namespace shell
