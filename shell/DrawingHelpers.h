#pragma once
// The drawing vocabulary every screen draws through: placed texts and the one writer, a pen
// and a brush held for a scope, and four helpers that each make their own pen or brush (or
// memory context) for the one call. Each leaves the context's selected objects as it found
// them. They hold no state and decide nothing about layout: positions, colours and texts are
// the screens' own tables.
#include <string_view>

#include "platform/Gdi.h"

namespace shell {

using platform::COLORREF;
using platform::HBITMAP;
using platform::HDC;

// A text and the top left of its first character cell, as the screens' tables give them.
struct PlacedText {
    int x;
    int y;
    std::string_view text;
};

// TextOut of all of `text` with (x, y) the top left of its first character cell, in the
// context's text and background colours.
void Write(HDC dc, int x, int y, std::string_view text);
void Write(HDC dc, const PlacedText& placed);
// Only the first `count` characters of `text` (never more than it holds): a field of fixed
// width, whatever the text's own length.
void Write(HDC dc, int x, int y, std::string_view text, int count);

// A pen made and selected into `dc` for the life of the object; on leaving the scope the
// pen it replaced is selected back and this one deleted.
class ScopedPen {
  public:
    ScopedPen(HDC dc, int style, int width, COLORREF color);
    ~ScopedPen();
    ScopedPen(const ScopedPen&) = delete;
    ScopedPen& operator=(const ScopedPen&) = delete;

  private:
    HDC dc_;
    platform::HPEN pen_;
    platform::HGDIOBJ replaced_;
};

// A solid brush made and selected into `dc` for the life of the object; on leaving the scope
// the brush it replaced is selected back and this one deleted.
class ScopedBrush {
  public:
    ScopedBrush(HDC dc, COLORREF color);
    ~ScopedBrush();
    ScopedBrush(const ScopedBrush&) = delete;
    ScopedBrush& operator=(const ScopedBrush&) = delete;

  private:
    HDC dc_;
    platform::HBRUSH brush_;
    platform::HGDIOBJ replaced_;
};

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
