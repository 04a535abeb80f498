#pragma once
// A draw's numbers as text, in the order the draw stores them: "5, 17, 18, 19, 22, 24" for
// the descriptions and dialogs, "5 17 18 19 22 24" (a blank between them) where a message
// quotes the numbers as a results file's line holds them. It knows nothing of where they show.
#include <string>
#include <string_view>

#include "history/Draw.h"

namespace history {

// The numbers of `draw` in stored order, `separator` between each two.
std::string NumbersText(const Draw& draw, std::string_view separator = ", ");

}  // namespace history
