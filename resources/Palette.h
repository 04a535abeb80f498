#pragma once
// The standard 16-colour palette that the picture and the icon are drawn in: the program's
// full-intensity colours, black, white and light grey (platform/Color.h), and the palette's
// own half-intensity colours, #80, which the screens do not use (theirs are #7F).
#include <array>

#include "platform/Color.h"

namespace resources::palette {

using platform::COLORREF;
using platform::RGB;
namespace color = platform::color;

inline constexpr COLORREF kMaroon = RGB(0x80, 0x00, 0x00);
inline constexpr COLORREF kGreen = RGB(0x00, 0x80, 0x00);
inline constexpr COLORREF kOlive = RGB(0x80, 0x80, 0x00);
inline constexpr COLORREF kNavy = RGB(0x00, 0x00, 0x80);
inline constexpr COLORREF kPurple = RGB(0x80, 0x00, 0x80);
inline constexpr COLORREF kTeal = RGB(0x00, 0x80, 0x80);
inline constexpr COLORREF kDarkGrey = RGB(0x80, 0x80, 0x80);

inline constexpr std::array<COLORREF, 16> kStandard{
    color::Black, kMaroon,          kGreen,      kOlive,       kNavy,        kPurple,
    kTeal,        color::LightGrey, kDarkGrey,   color::Red,   color::Green, color::Yellow,
    color::Blue,  color::Magenta,   color::Cyan, color::White,
};

}  // namespace resources::palette
