#pragma once
// A key pressed by a script, delivered inside the program as the desktop's keyboard would
// deliver it to the frame: to the widget that has the keyboard in the frame (a dialog's
// button, an edit box, a screen's button), which may claim it first; else to the frame's
// shortcut for it (Alt+F4, Ctrl+C, Ctrl+G ...), as Qt's shortcut map would; else as a plain
// key press and release. It does not go through the desktop, so it shows where the program
// puts the keyboard, not whether the desktop gives the frame the keyboard. Internal to the
// platform layer; the script runner's `key` uses it.
#include <string>

class QWidget;

namespace platform {

// Presses `keys` ("Escape", "Return", "Alt+F4", "Ctrl+G": Qt's portable key names) on
// `frame`; false when `keys` names no key.
bool PressScriptKeys(QWidget* frame, const std::string& keys);

}  // namespace platform
