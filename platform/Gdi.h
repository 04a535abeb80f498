#pragma once
// Our GDI: device contexts, pens, brushes, bitmaps and the drawing operations the screens
// use, with GDI's pixel rules (see the rules listed in Gdi.cpp). Windows and their paint
// cycle live in Window.h; this layer only draws into surfaces.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace platform {

constexpr int PS_SOLID = 0;
constexpr int PS_DOT = 2;
constexpr int OPAQUE = 2;
constexpr int TRANSPARENT = 1;
constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// Stock objects (GetStockObject).
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int BLACK_PEN = 7;

enum class GdiKind { Pen, Brush, Bitmap };

struct GdiObject {
    explicit GdiObject(GdiKind k) : kind(k) {}
    virtual ~GdiObject() = default;
    GdiKind kind;
    bool stock = false;
    int selections = 0;  // how many device contexts have it selected
};
struct Pen : GdiObject {
    Pen(int s, int w, COLORREF c) : GdiObject(GdiKind::Pen), style(s), width(w), color(c) {}
    int style;
    int width;
    COLORREF color;
};
struct Brush : GdiObject {
    explicit Brush(COLORREF c) : GdiObject(GdiKind::Brush), color(c) {}
    COLORREF color;
};
struct Bitmap : GdiObject {
    explicit Bitmap(Surface s) : GdiObject(GdiKind::Bitmap), pixels(std::move(s)) {}
    Surface pixels;
};

using HGDIOBJ = GdiObject*;
using HPEN = Pen*;
using HBRUSH = Brush*;
using HBITMAP = Bitmap*;

struct BITMAP {
    int bmWidth = 0;
    int bmHeight = 0;
};

// A device context draws into a surface (a window's backing surface, or the bitmap selected
// into a memory context), clipped to `clip`. It records the area it drew on in Drawn().
class DeviceContext {
public:
    DeviceContext(Surface* target, Rect clip);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Surface* Target() const;
    Rect Clip() const { return clip_; }
    Rect Drawn() const { return drawn_; }
    void NoteDrawn(const Rect& r);

    HPEN pen;
    HBRUSH brush;
    HBITMAP bitmap = nullptr;  // memory contexts only
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    Point position;
    bool memory = false;

private:
    Surface* target_;
    Rect clip_;
    Rect drawn_;
};
using HDC = DeviceContext*;

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HGDIOBJ GetStockObject(int id);
HBITMAP CreateBitmapFromSurface(Surface pixels);
// Selects `obj` into `dc` and returns the object of the same kind it replaces.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
// Deletes a pen, brush or bitmap; refuses (false) stock objects and selected objects.
bool DeleteObject(HGDIOBJ obj);
HDC CreateCompatibleDC(HDC dc);
bool DeleteDC(HDC dc);
bool GetObject(HBITMAP bitmap, BITMAP* out);
bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
            std::uint32_t rop);

COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
// Draws the first `count` characters of `text` (never more than it holds) with (x, y) the
// top left of the first character cell.
bool TextOut(HDC dc, int x, int y, std::string_view text, int count);
Point MoveTo(HDC dc, int x, int y);
bool LineTo(HDC dc, int x, int y);
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
// Fills `rect` with the brush's colour (no outline), as the class background erase does.
void FillRect(HDC dc, const Rect& rect, HBRUSH brush);

// Testing aids: the number of live non-stock objects, and a trace of object calls
// ("CreatePen", "SelectObject Pen", "DeleteObject Pen", "CreateCompatibleDC", ...).
int LiveGdiObjectCount();
void SetGdiTrace(std::function<void(std::string_view)> trace);

}  // namespace platform
