#pragma once
// What the main window and the date-selection screens show, in words, for a screen reader:
// the texts their pictures show, from the same shared state. Registered in the screen table.
#include <string>

#include "history/Draw.h"

namespace shell {

void RegisterShellDescriptions();

// "5, 17, 18, 19, 22, 24": a draw's numbers in stored order.
std::string NumbersText(const history::Draw& draw);

}  // namespace shell
