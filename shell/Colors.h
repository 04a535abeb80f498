#pragma once
// The colours the screens paint with.
#include "platform/Color.h"

namespace shell::color {

using platform::RGB;
constexpr platform::COLORREF LightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr platform::COLORREF Black = RGB(0x00, 0x00, 0x00);
constexpr platform::COLORREF Red = RGB(0xFF, 0x00, 0x00);
constexpr platform::COLORREF Magenta = RGB(0xFF, 0x00, 0xFF);
constexpr platform::COLORREF Blue = RGB(0x00, 0x00, 0xFF);
constexpr platform::COLORREF DarkBlue = RGB(0x00, 0x00, 0x7F);
constexpr platform::COLORREF Yellow = RGB(0xFF, 0xFF, 0x00);
constexpr platform::COLORREF Violet = RGB(0x7F, 0x00, 0xFF);

}  // namespace shell::color
