#pragma once
// The dialogs the program lays out as it runs (a question before a change, a text to read, a
// box to type in), described as the resource dialogs are, in dialog units, and run modally
// over their owner as every dialog is, so a script reads them (`dialog`) and answers them
// (`button ID`) as a person does. It places nothing itself: each dialog's layout is its
// own, and the message box (shell/MessageBox) lays out its text and buttons for itself.
#include <map>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/Window.h"

namespace shell {

// A dialog `width` x `height` named `name` with `caption`, standing centred over its
// owner's client area, its controls in creation order and `defaultButton` the push button
// Return presses as it opens.
platform::DialogResource CentredDialog(std::string name, std::string caption, int width, int height,
                                       std::vector<platform::DialogControl> controls,
                                       int defaultButton);

// Runs `dialog` over `owner` and returns the id of the button that closed it (0 when it was
// closed otherwise: Escape, the close button, the end of the run). `editTexts`, when given,
// receives what its edit boxes hold, by id.
int RunDialog(platform::Window& owner, const platform::DialogResource& dialog,
              std::map<int, std::string>* editTexts = nullptr);

}  // namespace shell
