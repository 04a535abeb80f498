#pragma once
// The names under which the program's picture and icon are registered. Menu and dialog names
// are written where they are defined and where they are asked for, as the program knows them.
#include <string_view>

namespace resources {

inline constexpr std::string_view kPictureName = "BITMAP_1";
inline constexpr std::string_view kIconName = "TALLYRA_ICON";

}  // namespace resources
