#pragma once
// The colours the screens paint with, one name per colour and the value in one place. These
// are the screens' own values (#7F007F, #00007F, ...), not the resource palette's (#800080,
// #000080), which only the picture and the icon use.
#include "platform/Color.h"

namespace shell::color {

using platform::RGB;
constexpr platform::COLORREF LightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr platform::COLORREF Black = RGB(0x00, 0x00, 0x00);
constexpr platform::COLORREF Red = RGB(0xFF, 0x00, 0x00);
constexpr platform::COLORREF Magenta = RGB(0xFF, 0x00, 0xFF);
constexpr platform::COLORREF Blue = RGB(0x00, 0x00, 0xFF);
constexpr platform::COLORREF DarkBlue = RGB(0x00, 0x00, 0x7F);  // navy
constexpr platform::COLORREF Navy = DarkBlue;
constexpr platform::COLORREF Yellow = RGB(0xFF, 0xFF, 0x00);
constexpr platform::COLORREF Violet = RGB(0x7F, 0x00, 0xFF);
constexpr platform::COLORREF Purple = RGB(0x7F, 0x00, 0x7F);
constexpr platform::COLORREF Maroon = RGB(0x7F, 0x00, 0x00);  // dark red
constexpr platform::COLORREF DarkGreen = RGB(0x00, 0x7F, 0x00);
constexpr platform::COLORREF Grey = RGB(0x7F, 0x7F, 0x7F);
constexpr platform::COLORREF Green = RGB(0x00, 0xFF, 0x00);
constexpr platform::COLORREF Cyan = RGB(0x00, 0xFF, 0xFF);
constexpr platform::COLORREF Orange = RGB(0xFF, 0x7F, 0x00);

}  // namespace shell::color
