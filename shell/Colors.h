#pragma once
// The screens name their colours color::Name (color::LightGrey, color::Navy, ...): the
// program's colours, one name per colour and the value in one place, platform/Color.h.
#include "platform/Color.h"

namespace shell {

namespace color = platform::color;

}  // namespace shell
