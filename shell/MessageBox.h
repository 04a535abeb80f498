#pragma once
// The program's message box (the platform's, platform/MessageBox.h) with the shell's buttons:
// a caption, paragraphs of text and push buttons, one of them the default (the one Return
// presses as the box opens). It is a dialog made at run time, run modally over its owner as
// the program's other dialogs are, so a script reads it (`dialog`) and answers it (`button
// ID`) as a person does. It says what it is told; it knows no file.
#include <string>
#include <vector>

#include "platform/Window.h"

namespace shell {

struct MessageButton {
    int id = 0;
    std::string text;
};

inline constexpr int kMessageOk = 1;
inline constexpr int kMessageCancel = 2;

// Shows the box over `owner` under the dialog resource name `name`, and returns the id of the
// button pressed (0 when it was closed otherwise: Escape, the close button, the end of the
// run).
int ShowMessage(platform::Window& owner, const std::string& name, const std::string& caption,
                const std::vector<std::string>& lines, const std::vector<MessageButton>& buttons,
                int defaultButton);

// A box with the one button "OK".
void TellMessage(platform::Window& owner, const std::string& caption,
                 const std::vector<std::string>& lines);

}  // namespace shell
