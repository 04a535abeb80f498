#pragma once
// The application icon, drawn pixel for pixel on white: OHIO, 6/47 and LOTTO in small pixel
// letters at 32 x 32 (the window's own icon, and the desktop's larger sizes enlarged from it),
// and 6/47 over OHIO in letters 3 pixels wide at 16 x 16, legible where the 32 halved is not.
// Setting it on the window class is the shell's job, and writing it for the desktop the icons
// tool's; this file only draws it.
#include "platform/Surface.h"

namespace resources {

inline constexpr int kIconSize = 32;
inline constexpr int kSmallIconSize = 16;

platform::Surface MakeIcon();
platform::Surface MakeSmallIcon();

}  // namespace resources
