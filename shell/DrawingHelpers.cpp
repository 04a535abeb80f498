#include "shell/DrawingHelpers.h"

#include "shell/Colors.h"

namespace shell {

void Write(HDC dc, int x, int y, std::string_view text, int count) {
    platform::TextOut(dc, x, y, text, count);
}

void Write(HDC dc, int x, int y, std::string_view text) {
    Write(dc, x, y, text, static_cast<int>(text.size()));
}

void Write(HDC dc, const PlacedText& placed) {
    Write(dc, placed.x, placed.y, placed.text);
}

ScopedPen::ScopedPen(HDC dc, int style, int width, COLORREF color)
    : dc_(dc),
      pen_(platform::CreatePen(style, width, color)),
      replaced_(platform::SelectObject(dc, pen_)) {}

ScopedPen::~ScopedPen() {
    platform::SelectObject(dc_, replaced_);
    platform::DeleteObject(pen_);
}

ScopedBrush::ScopedBrush(HDC dc, COLORREF color)
    : dc_(dc),
      brush_(platform::CreateSolidBrush(color)),
      replaced_(platform::SelectObject(dc, brush_)) {}

ScopedBrush::~ScopedBrush() {
    platform::SelectObject(dc_, replaced_);
    platform::DeleteObject(brush_);
}

void DrawPenLine(HDC dc, int x1, int y1, int x2, int y2, int style, int width, COLORREF color) {
    const ScopedPen pen(dc, style, width, color);
    platform::MoveTo(dc, x1, y1);
    platform::LineTo(dc, x2, y2);
}

void DrawFilledBox(HDC dc, int x1, int y1, int x2, int y2, int width, COLORREF color) {
    const ScopedPen pen(dc, platform::PS_SOLID, width, color);
    const ScopedBrush brush(dc, color::LightGrey);
    platform::Rectangle(dc, x1, y1, x2, y2);
}

void DrawFrame(HDC dc, int x1, int y1, int x2, int y2, int width, COLORREF color) {
    const ScopedPen pen(dc, platform::PS_SOLID, width, color);
    platform::MoveTo(dc, x1, y1);
    platform::LineTo(dc, x2, y1);
    platform::LineTo(dc, x2, y2);
    platform::LineTo(dc, x1, y2);
    platform::LineTo(dc, x1, y1);
}

void DrawBitmap(HDC dc, int x, int y, HBITMAP bitmap) {
    HDC memoryDc = platform::CreateCompatibleDC(dc);
    platform::HGDIOBJ oldBitmap = platform::SelectObject(memoryDc, bitmap);
    if (oldBitmap != nullptr) {  // the bitmap is in the memory context
        platform::BITMAP size;
        platform::GetObject(bitmap, &size);
        platform::BitBlt(dc, x, y, size.bmWidth, size.bmHeight, memoryDc, 0, 0, platform::SRCCOPY);
        platform::SelectObject(memoryDc, oldBitmap);
    }
    platform::DeleteDC(memoryDc);
}

}  // namespace shell
