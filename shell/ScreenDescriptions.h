#pragma once
// What the main window and the date-selection screens show, in words, for a screen reader:
// the texts their pictures show, from the same shared state. Registered in the screen table.

namespace shell {

void RegisterShellDescriptions();

}  // namespace shell
