#pragma once
// The application icon: OHIO, 6/47 and LOTTO in small pixel letters on white. Setting it on
// the window class is the shell's job, not this one's.
#include "platform/Surface.h"

namespace resources {

inline constexpr int kIconSize = 32;

platform::Surface MakeIcon();

}  // namespace resources
