#pragma once
// Telling the user what became of their data (a save that failed, a damaged record set
// aside): a message box in a desktop run, a line on standard error in a --script run, where
// nobody could answer a box.
#include <string>

namespace app {

void TellUser(const std::string& message, bool scripted);

}  // namespace app
