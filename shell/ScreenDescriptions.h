#pragma once
// What the screens' descriptions for a screen reader say a draw's numbers with. The
// descriptions themselves stand beside their screens and are registered in the screen table
// with them.
#include <string>

#include "history/Draw.h"

namespace shell {

// "5, 17, 18, 19, 22, 24": a draw's numbers in stored order.
std::string NumbersText(const history::Draw& draw);

}  // namespace shell
