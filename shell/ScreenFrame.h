#pragma once
// The frame every screen draws around its client area: a 3-pixel ring in the screen's own
// colour, either filled light grey inside (the charts) or an outline only (the screens that
// lay down their own ground). Both cover the same pixels. It knows nothing else of a screen.
#include "platform/Gdi.h"

namespace shell {

// The client area's frame as Rectangle takes it: (1, 1) to (637, 439), its right and bottom
// edges not included.
constexpr platform::Rect kClientFrame{1, 1, 637, 439};
// The same frame as the corners an outline runs through: its last column and row included.
constexpr platform::Rect kClientOutline{kClientFrame.left, kClientFrame.top, kClientFrame.right - 1,
                                        kClientFrame.bottom - 1};
constexpr int kClientFrameWidth = 3;

// The frame in `color`, filled light grey inside.
void DrawClientBox(platform::HDC dc, platform::COLORREF color);
// The frame in `color`; the interior is untouched.
void DrawClientOutline(platform::HDC dc, platform::COLORREF color);

}  // namespace shell
