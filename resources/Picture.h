#pragma once
// The main window's picture: the Ohio flag with the words "Super Lotto", drawn into a surface.
// Showing it on a window is the shell's job, not this one's.
#include "platform/Surface.h"

namespace resources {

inline constexpr int kPictureWidth = 321;
inline constexpr int kPictureHeight = 201;

platform::Surface MakePicture();

}  // namespace resources
