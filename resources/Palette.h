#pragma once
// The standard 16-colour palette that the picture and the icon are drawn in.
#include <array>

#include "platform/Color.h"

namespace resources::palette {

using platform::COLORREF;
using platform::RGB;

inline constexpr COLORREF kBlack = RGB(0x00, 0x00, 0x00);
inline constexpr COLORREF kMaroon = RGB(0x80, 0x00, 0x00);
inline constexpr COLORREF kGreen = RGB(0x00, 0x80, 0x00);
inline constexpr COLORREF kOlive = RGB(0x80, 0x80, 0x00);
inline constexpr COLORREF kNavy = RGB(0x00, 0x00, 0x80);
inline constexpr COLORREF kPurple = RGB(0x80, 0x00, 0x80);
inline constexpr COLORREF kTeal = RGB(0x00, 0x80, 0x80);
inline constexpr COLORREF kLightGrey = RGB(0xC0, 0xC0, 0xC0);
inline constexpr COLORREF kDarkGrey = RGB(0x80, 0x80, 0x80);
inline constexpr COLORREF kRed = RGB(0xFF, 0x00, 0x00);
inline constexpr COLORREF kLime = RGB(0x00, 0xFF, 0x00);
inline constexpr COLORREF kYellow = RGB(0xFF, 0xFF, 0x00);
inline constexpr COLORREF kBlue = RGB(0x00, 0x00, 0xFF);
inline constexpr COLORREF kMagenta = RGB(0xFF, 0x00, 0xFF);
inline constexpr COLORREF kCyan = RGB(0x00, 0xFF, 0xFF);
inline constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

inline constexpr std::array<COLORREF, 16> kStandard{
    kBlack,    kMaroon, kGreen, kOlive,  kNavy, kPurple,  kTeal, kLightGrey,
    kDarkGrey, kRed,    kLime,  kYellow, kBlue, kMagenta, kCyan, kWhite,
};

}  // namespace resources::palette
