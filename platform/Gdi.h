#pragma once
// Our GDI: device contexts, pens, brushes, bitmaps and the drawing operations the screens
// use, with GDI's pixel rules (see the rules listed in Gdi.cpp). Windows and their paint
// cycle live in Window.h; this layer only draws into surfaces.
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace platform {

constexpr int PS_SOLID = 0;
constexpr int PS_DOT = 2;
constexpr int OPAQUE = 2;
constexpr int TRANSPARENT = 1;
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
// What SetBkColor and SetTextColor return for a context that does not exist.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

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
// A fresh context has the stock BLACK_PEN and WHITE_BRUSH selected; a memory context starts
// with a 1 x 1 stock bitmap, as GDI's do. Destroying a context deselects its objects.
// It holds drawing state only; the drawing rules are the functions below.
class DeviceContext {
  public:
    DeviceContext(Surface* target, Rect clip);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Surface* Target() const;
    Rect Clip() const { return clip_; }
    Rect Drawn() const { return drawn_; }
    void NoteDrawn(const Rect& r) { drawn_ = drawn_.Unite(r); }

    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HBITMAP bitmap = nullptr;  // memory contexts only
    COLORREF textColor = color::Black;
    COLORREF bkColor = color::White;
    int bkMode = OPAQUE;
    Point position;
    bool memory = false;

    // The round end the last line of a pen wider than one pixel left at the current
    // position, and how many writes its surface had seen then: the next line of a polyline
    // need not paint it again while nothing else has been drawn there.
    struct PenEnd {
        const Surface* surface = nullptr;
        std::uint64_t writes = 0;
        int width = 0;
        COLORREF color = 0;
        Point at;
    };
    PenEnd lastPenEnd;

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
// Selects `obj` into `dc` and returns the object of the same kind it replaces; nullptr (and no
// change) for an unknown handle, a bitmap into a context that is not a memory context, or a
// bitmap already selected into another context.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
// Deletes a pen, brush or bitmap; refuses (false) stock objects, selected objects and handles
// that are unknown or already deleted.
bool DeleteObject(HGDIOBJ obj);
// A memory context drawing into the bitmap selected into it; `dc` may be nullptr.
HDC CreateCompatibleDC(HDC dc);
// Deletes a memory context made by CreateCompatibleDC, deselecting its objects; refuses (false)
// any other context (a window's contexts belong to the window).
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

// Testing aids: the number of live non-stock objects (pens, brushes, bitmaps and memory
// contexts), and a trace of the calls as they are made, one name each: "CreatePen",
// "CreateSolidBrush", "CreateBitmap", "SelectObject Pen" / "Brush" / "Bitmap", "DeleteObject
// Pen" / "Brush" / "Bitmap", "CreateCompatibleDC", "DeleteDC", "GetObject", "BitBlt", "MoveTo",
// "LineTo", "Rectangle", "TextOut", "FillRect" (SelectObject and DeleteObject with an unknown
// handle trace their bare name). An empty function ends the trace.
int LiveGdiObjectCount();
void SetGdiTrace(std::function<void(std::string_view)> trace);

}  // namespace platform
