#pragma once
// A modal dialog that holds a long text (a report), in a read-only box in a fixed-pitch font
// (a report's tables keep their columns) that can be selected and copied and that a screen
// reader reads, with an "OK" button: the Chance dialog of the ticket screen. It computes
// nothing; the caller gives the text.
#include <string>

#include "platform/Window.h"

namespace shell {

constexpr const char* kTextDialogName = "Text Dialog";

// Runs the dialog over `parent` until it is closed.
void ShowTextDialog(platform::Window& parent, const std::string& caption, const std::string& text);

}  // namespace shell
