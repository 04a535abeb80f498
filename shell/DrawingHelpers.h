#pragma once
// The four drawing helpers every screen draws through. Each takes the device context first,
// makes its own pen or brush (or memory context) for the one call, and leaves the context's
// selected objects as it found them. They hold no state and decide nothing about layout.
#include "platform/Gdi.h"

namespace shell {

using platform::COLORREF;
using platform::HBITMAP;
using platform::HDC;

// A line from (x1, y1) to (x2, y2), end point not drawn, with a pen of the given style
// (PS_SOLID or PS_DOT), width and colour.
void DrawPenLine(HDC dc, int x1, int y1, int x2, int y2, int style, int width, COLORREF color);
// Rectangle(x1, y1, x2, y2) outlined with a solid pen of the given width and colour and filled
// light grey #C0C0C0.
void DrawFilledBox(HDC dc, int x1, int y1, int x2, int y2, int width, COLORREF color);
// The outline through the corners (x1, y1), (x2, y1), (x2, y2), (x1, y2) with a solid pen of
// the given width and colour; the interior is untouched.
void DrawFrame(HDC dc, int x1, int y1, int x2, int y2, int width, COLORREF color);
// Copies the whole bitmap with its top left corner at (x, y); a null bitmap draws nothing.
void DrawBitmap(HDC dc, int x, int y, HBITMAP bitmap);

}  // namespace shell
