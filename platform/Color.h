#pragma once
// Colour references as the platform holds them (0x00BBGGRR), and the program's colours by
// name: one name per colour and its value here, for the platform's stock objects, the screens,
// the picture and the icon alike. The screens' half-intensity colours are #7F (Navy is
// #00007F); the resource palette's own half-intensity colours, #80, are in
// resources/Palette.h and are other colours.
#include <cstdint>

namespace platform {

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

namespace color {

constexpr COLORREF Black = RGB(0x00, 0x00, 0x00);
constexpr COLORREF White = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF LightGrey = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF Red = RGB(0xFF, 0x00, 0x00);
constexpr COLORREF Green = RGB(0x00, 0xFF, 0x00);
constexpr COLORREF Blue = RGB(0x00, 0x00, 0xFF);
constexpr COLORREF Yellow = RGB(0xFF, 0xFF, 0x00);
constexpr COLORREF Magenta = RGB(0xFF, 0x00, 0xFF);
constexpr COLORREF Cyan = RGB(0x00, 0xFF, 0xFF);

// The screens' half-intensity colours.
constexpr COLORREF Navy = RGB(0x00, 0x00, 0x7F);
constexpr COLORREF Violet = RGB(0x7F, 0x00, 0xFF);
constexpr COLORREF Purple = RGB(0x7F, 0x00, 0x7F);
constexpr COLORREF Maroon = RGB(0x7F, 0x00, 0x00);
constexpr COLORREF DarkGreen = RGB(0x00, 0x7F, 0x00);
constexpr COLORREF Grey = RGB(0x7F, 0x7F, 0x7F);
constexpr COLORREF Orange = RGB(0xFF, 0x7F, 0x00);

}  // namespace color

}  // namespace platform
